#include "vuq_file/entry_point/SimpleMemoryManager.h"

#include <cstdlib>
#include <new>

SimpleMemoryManager::~SimpleMemoryManager() = default;

xercesc::MemoryManager* SimpleMemoryManager::getExceptionMemoryManager()
{
    return this;
}

void* SimpleMemoryManager::allocate(XMLSize_t nSize)
{
    // The parser never checks for null.
    void* p = std::malloc(nSize > 0 ? nSize : 1);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void SimpleMemoryManager::deallocate(void* p)
{
    std::free(p);
}

SimpleMemoryManager* SimpleMemoryManager::GetInstance()
{
    // Never destroyed: parsers may release memory during process exit.
    static SimpleMemoryManager* const s_pzInstance = new SimpleMemoryManager;
    return s_pzInstance;
}
