// An array that a kernel function allocated with ax_calloc, freed with
// ax_free on every way out.
#ifndef MARLIT_KERNEL_ARRAY_H
#define MARLIT_KERNEL_ARRAY_H

#include "vuq_utility/ax_Memory.h"

namespace marlit {

template <class T>
class KernelArray {
public:
    KernelArray() = default;
    KernelArray(const KernelArray&) = delete;
    KernelArray& operator=(const KernelArray&) = delete;
    ~KernelArray()
    {
        void* p = m_p;
        ax_free(&p);
    }
    T** Out() { return &m_p; }
    T operator[](int i) const { return m_p[i]; }

private:
    T* m_p = nullptr;
};

} // namespace marlit

#endif
