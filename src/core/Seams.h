#pragma once
// The seams of the game: every place where a lower layer calls a part built above it. The lower
// layer owns a small interface; the part above derives from it and registers itself in
// Seam<Interface> in its Awake (platform/scene/Seam.h), and the registration ends with its life.
// The lower layer reaches it as `if (StageHud* hud = Seam<StageHud>::Get()) ...`, and goes
// without it when nothing is registered (a test scene of one subsystem). It hears back through
// callback lists the interfaces carry.
//
// Seam (owner's header)           implementer (folder)            when it is called
// ------------------------------  ------------------------------  -------------------------------------
// StageServant x3 (StageMachines) Servant: the vault, the truck,  stage set-up (Initialize), start,
//                                 the guillotine (servants)        time-out (DestroyServant), the rules'
//                                                                  requirement copy; one place a machine,
//                                                                  by ServantIds
// StageStatues (StageMachines)    StatuesManager (servants)        set-up, start, every money change in
//                                                                  play, stage end
// StageSeer (StageSeer)           SeerContractor (summoning)       set-up, the camera's arrival, start,
//                                                                  stage end, time-out, altar changes
// StageTerminatorWave (StageSeer) PlagueTerminator (plagues)       each search round of the seer machine
// StageAudience (StageAudience)   AudienceManager (audience)       set-up, start, win, loss, quit/retry
// StageHud, StageTimeBar          GUIManager, GodBar (frontend)    set-up, start, money, faith and
//   (StageHud)                                                     requirement changes, stage end; the
//                                                                  time bar every tick
// StagePlague (StagePlague)       PlagueControl (plagues)          stage start and stop, a minion picked
// StageFlow, StageTutorial        GlobalManager, Tutorial-         a retry (LoadGame), the briefing after
//   (StageFlow)                     Controller (frontend, text)    the tutorial; the tutorial on arrival
// StageCamera (StageScenery)      GameplayCamera (frontend)        descent, loss, quit; raises the static
//                                                                  OnSmoothDown / OnSmoothTop on arrival
// StageGod (StageScenery)         BossManager (frontend)           set-up, start, loss
// StageBackdrop (StageScenery)    WorldControl (frontend)          set-up (the world's backdrop)
// StageVolcano (StageScenery)     VolcanoControl (frontend)        the rules' medal and time-out changes
// StageWinEffect (StageScenery)   WinFX (frontend)                 set-up, win
// StageLightning (StageScenery)   StageFXManager (plagues)         medal lost, time-out
//
// Seams owned above the core, by the same pattern:
// const StageRun (vocabulary)     GameManager (core)               the toolkit's late callbacks
// DropTarget x3 (audience)        Servant (servants)               drags over and drops on a machine
// ServantHud (servants)           GUIManager (frontend)            the machines' income and souls
// NavigationMap (navigation)      MainUIController (frontend)      the map's scrolling and screen fit:
//                                                                  a world's lock, the long-screen
//                                                                  stretch, each world's input group

#include "core/StageAudience.h"
#include "core/StageFlow.h"
#include "core/StageHud.h"
#include "core/StageMachines.h"
#include "core/StagePlague.h"
#include "core/StageScenery.h"
#include "core/StageSeer.h"
#include "platform/scene/Seam.h"
