// Small holders shared by the fillet removal files.
#ifndef ST_FILLET_REMOVAL_SUPPORT_H
#define ST_FILLET_REMOVAL_SUPPORT_H

#include "vuq_utility/ax_Memory.h"

#include <cstddef>

// An ax_calloc array handed out by a kernel call, freed on every way out.
template <typename T>
class st_OwnedAxArray {
public:
    st_OwnedAxArray() = default;
    st_OwnedAxArray(const st_OwnedAxArray&) = delete;
    st_OwnedAxArray& operator=(const st_OwnedAxArray&) = delete;
    ~st_OwnedAxArray() { ax_free(reinterpret_cast<void**>(&m_p)); }
    T** Out() { return &m_p; }
    T* Get() const { return m_p; }
    T& operator[](size_t i) const { return m_p[i]; }

private:
    T* m_p = nullptr;
};

#endif
