#pragma once
// One spare object per thread: storage a finished object leaves for the next
// one made on the same thread, so that work done again and again does not
// allocate and first touch its arrays anew each time.

#include <utility>

namespace vuq {

template <class T>
class StThreadSpare {
public:
    // Swaps the held spare into z when one is held; false leaves z alone.
    static bool Take(T& z)
    {
        if (Gone())
            return false;
        Holder& h = Slot();
        if (!h.bHeld)
            return false;
        std::swap(h.z, z);
        h.bHeld = false;
        return true;
    }

    // Holds z (swapped out; z gets the old empty spare) when nothing is held.
    // An object going after the thread's own objects (a static one at exit)
    // finds the holder gone and keeps its storage.
    static bool Keep(T& z)
    {
        if (Gone())
            return false;
        Holder& h = Slot();
        if (h.bHeld)
            return false;
        std::swap(h.z, z);
        h.bHeld = true;
        return true;
    }

    // Whether Keep would take an object now.
    static bool CanKeep() { return !Gone() && !Slot().bHeld; }

private:
    struct Holder {
        T z;
        bool bHeld = false;
        ~Holder() { Gone() = true; }
    };
    static bool& Gone()
    {
        thread_local bool b = false;
        return b;
    }
    static Holder& Slot()
    {
        thread_local Holder h;
        return h;
    }
};

} // namespace vuq
