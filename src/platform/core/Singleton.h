// The one policy of every manager the game keeps one of. The first of a kind to
// wake is the instance. A later one logs a warning and removes itself at the end
// of the frame, leaving its node and the instance as they are. The instance is
// cleared when it is destroyed, so one made after that becomes the instance.
//
// class SoundManager : public Component, public Singleton<SoundManager> { ... };
// void SoundManager::Awake() { if (!ClaimInstance("SoundManager")) return; ... }
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

template <class T>
class Singleton {
public:
    static T* Instance() { return sInstance; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() {
        if (sOwner != this) return;
        sOwner = nullptr;
        sInstance = nullptr;
    }

    // Called first thing in Awake. False for a later one, which is on its way out
    // and should do nothing more.
    bool ClaimInstance(std::string_view kind) {
        if (sOwner == this) return true;
        T* self = static_cast<T*>(this);
        if (sOwner) {
            Log::Warning(std::string(kind) + ": one is running already; the one on \"" + self->GetNode()->name +
                         "\" is removed");
            if (Scene* scene = self->GetScene()) scene->Destroy(static_cast<Component*>(self));
            return false;
        }
        sOwner = this;
        sInstance = self;
        return true;
    }
    bool IsInstance() const { return sOwner == this; }

private:
    static inline T* sInstance = nullptr;
    static inline const Singleton* sOwner = nullptr;
};
