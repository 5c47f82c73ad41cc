// A memory manager for the parser of rule documents: plain malloc and free.
// One process-wide instance, made on first use.
#ifndef SIMPLE_MEMORY_MANAGER_H
#define SIMPLE_MEMORY_MANAGER_H

#include <xercesc/framework/MemoryManager.hpp>

class SimpleMemoryManager : public xercesc::MemoryManager {
public:
    ~SimpleMemoryManager() override;
    xercesc::MemoryManager* getExceptionMemoryManager() override;
    // Throws std::bad_alloc when no memory comes back.
    void* allocate(XMLSize_t nSize) override;
    void deallocate(void* p) override;

    static SimpleMemoryManager* GetInstance();
};

#endif
