// Zero-filled plain blocks released with a null-setting free. Blocks made here
// may be freed by any layer or plug-in of the kernel.
#ifndef KXU_MEMORY_H
#define KXU_MEMORY_H

#include <cstdint>

// Null for a count or size of 0. Throws KxuRuntimeError "iRcF == 0" when the
// block cannot be allocated.
void* MogCallocMemory(uint64_t nCount, uint64_t nSize);

// Frees *ppMemory when both are set and makes it null.
void MogFreeMemory(void** ppMemory);
template <class T>
inline void MogFreeMemory(T** ppMemory)
{
    MogFreeMemory(reinterpret_cast<void**>(ppMemory));
}

// Frees the first nCount element blocks (nothing for nCount <= 0) and then
// the array; *pppArray becomes null.
void MogFreePointerArray(int nCount, void*** pppArray);
template <class T>
inline void MogFreePointerArray(int nCount, T*** pppArray)
{
    MogFreePointerArray(nCount, reinterpret_cast<void***>(pppArray));
}

// Grows *ppMemory from nOldCount to nNewCount elements of nSize bytes; the
// added part is zero. A smaller new count leaves the block as it is.
void MogReallocMemory(uint64_t nOldCount, uint64_t nSize, uint64_t nNewCount, void** ppMemory);
template <class T>
inline void MogReallocMemory(uint64_t nOldCount, uint64_t nSize, uint64_t nNewCount, T** ppMemory)
{
    MogReallocMemory(nOldCount, nSize, nNewCount, reinterpret_cast<void**>(ppMemory));
}

// Frees one block with MogFreeMemory when it goes out of scope.
class MogAutoFreeMemory {
public:
    explicit MogAutoFreeMemory(void* pMemory = nullptr) : m_pMemory(pMemory) {}
    MogAutoFreeMemory(const MogAutoFreeMemory&) = delete;
    MogAutoFreeMemory& operator=(const MogAutoFreeMemory&) = delete;
    ~MogAutoFreeMemory() { MogFreeMemory(&m_pMemory); }

    void* Get() const { return m_pMemory; }

private:
    void* m_pMemory;
};

#endif
