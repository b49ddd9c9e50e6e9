#pragma once
// Seam<T>: the one way a lower layer reaches a collaborator that is built above it. The lower
// layer owns the interface T; the higher one derives from it and registers its object, with the
// object whose life bounds the registration (usually itself):
//
//   void GUIManager::Awake() { Seam<StageHud>::Register(this, *this); }
//   if (StageHud* hud = Seam<StageHud>::Get()) hud->SetupStageUI();   // in the stage core
//
// A registration ends when its life ends (the object is destroyed) or when it is unregistered;
// Get() never answers a destroyed object. An interface with several places (the three servant
// machines) declares `static constexpr int kSeamSlots = N;` and is registered per slot. The
// seams of the game are listed in core/Seams.h.

#include <memory>
#include <type_traits>

#include "platform/scene/CallbackList.h"

namespace df {

template <class T>
class Seam {
 public:
  /// Places: T::kSeamSlots when the interface declares it, else one.
  static constexpr int kSlots = [] {
    if constexpr (requires { std::remove_const_t<T>::kSeamSlots; }) {
      return static_cast<int>(std::remove_const_t<T>::kSeamSlots);
    } else {
      return 1;
    }
  }();

  /// Registers _impl in place _slot for as long as _life lives (a later registration replaces
  /// it). A slot outside 0..kSlots-1 is ignored.
  static void Register(T* _impl, const Trackable& _life, int _slot = 0) {
    if (!InRange(_slot)) return;
    s_Entries[_slot] = Entry{_impl, _life.LifeToken()};
  }
  /// Forgets _impl if it is the one registered in place _slot.
  static void Unregister(const T* _impl, int _slot = 0) {
    if (!InRange(_slot) || s_Entries[_slot].impl != _impl) return;
    s_Entries[_slot] = Entry{};
  }
  /// The object registered in place _slot, or nullptr (none, destroyed, or a bad slot).
  static T* Get(int _slot = 0) {
    if (!InRange(_slot)) return nullptr;
    const Entry& entry = s_Entries[_slot];
    return entry.life.expired() ? nullptr : entry.impl;
  }

 private:
  struct Entry {
    T* impl = nullptr;
    std::weak_ptr<const void> life;
  };
  static constexpr bool InRange(int _slot) { return _slot >= 0 && _slot < kSlots; }

  static inline Entry s_Entries[kSlots];
};

}  // namespace df
