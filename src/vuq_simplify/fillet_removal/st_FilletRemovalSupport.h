// Small holders shared by the fillet removal files.
#ifndef ST_FILLET_REMOVAL_SUPPORT_H
#define ST_FILLET_REMOVAL_SUPPORT_H

#include "vuq_utility/ax_Memory.h"

#include <cstddef>

// An ax_calloc array handed out by a kernel call, freed on every way out.
template <typename T>
class st_AxArray {
public:
    st_AxArray() = default;
    st_AxArray(const st_AxArray&) = delete;
    st_AxArray& operator=(const st_AxArray&) = delete;
    ~st_AxArray() { ax_free(reinterpret_cast<void**>(&m_p)); }
    T** Out() { return &m_p; }
    T* Get() const { return m_p; }
    T& operator[](size_t i) const { return m_p[i]; }

private:
    T* m_p = nullptr;
};

#endif
