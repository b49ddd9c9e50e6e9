#pragma once
// The worshippers' drawing kit behind the figure files of content/art/figures (one kind a file)
// and MinionFigure.cpp: the parts every kind is made of (robes, folds, feet, hands and arms,
// faces, hoods, halos, the coins of a prayer, sweat, the cracks of stone) and the painter of
// each kind, in the palette's named colours. Only those files include it.

#include "content/art/MinionFigure.h"
#include "content/art/Palette.h"

namespace df::minion_art {

// The figures paint in the palette's named colours.
using namespace palette;

// --- the parts ---------------------------------------------------------------------------------

Vector2 V(float _x, float _y);
Vector2 Lerp(Vector2 _a, Vector2 _b, float _t);
/// Robe outline from the shoulders to a slightly curved hem.
Shape Robe(const Body& _b, float _shoulderLift = 2.0f);
/// Fold lines down a robe, from the waist to the hem.
void Folds(const Pen& _pen, const Body& _b, Color _robe, int _count = 2);
void Feet(const Pen& _pen, const Body& _b, Color _shoe = kShoe);
void Hand(const Pen& _pen, Vector2 _at, Color _skin, float _r = 3.8f);
void Arm(const Pen& _pen, Vector2 _shoulder, Vector2 _elbow, Vector2 _hand, Color _sleeve, Color _skin, float _width = 8.5f, bool _hand_ = true);
void Arms2(const Pen& _pen, const Body& _b, Color _sleeve, Color _skin, float _width = 8.5f);
/// Eyes, brows and mouth on a face centred at _c of radius _r.
void Face(const Pen& _pen, Vector2 _c, float _r, bool _scared, float _mouth = 1.0f);
/// A hood around a face: the cowl, its dark opening and the face inside.
/// Hood styles: 0 round, 1 pointed, 2 a long floppy tip that hangs to one side with a tassel.
void HoodedHead(const Pen& _pen, const Body& _b, Color _hood, Color _skin, int _style, bool _scared);
void BareHead(const Pen& _pen, Vector2 _c, float _r, Color _skin, bool _scared);
void Halo(const Pen& _pen, const Body& _b, int _frame, float _above);
void Coins(const Pen& _pen, const Body& _b, int _frame);
void Sweat(const Pen& _pen, const Body& _b, int _frame);
/// Cracks across a petrified body, jagged, with a lit lip on one side.
void Cracks(Painter& _p, const Body& _b, int _seed);

// --- the kinds (each in its own file) ----------------------------------------------------------

Body PaintGeneric(const Pen& _pen, const Rig& _r, int _look);
Body PaintHunchback(const Pen& _pen, const Rig& _r);
Body PaintMonk(const Pen& _pen, const Rig& _r);
Body PaintTwoHeads(const Pen& _pen, const Rig& _r);
Body PaintSoldier(const Pen& _pen, const Rig& _r);
Body PaintPriestess(const Pen& _pen, const Rig& _r);
Body PaintRock(const Pen& _pen, const Rig& _r);
Body PaintVirgin(const Pen& _pen, const Rig& _r);
Body PaintKing(const Pen& _pen, const Rig& _r);
Body PaintGasMask(const Pen& _pen, const Rig& _r);
Body PaintObstacle(const Pen& _pen, const Rig& _r);
Body PaintTerminator(const Pen& _pen, const Rig& _r, int _look);

}  // namespace df::minion_art
