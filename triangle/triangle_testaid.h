// Test aid: makes the n-th allocation of the calling thread fail, to drive
// the out-of-memory paths, and counts the blocks left behind.
#ifndef TRIANGLE_TRIANGLE_TESTAID_H
#define TRIANGLE_TRIANGLE_TESTAID_H

namespace TriangleTestAid {

// While alive, the n-th allocation through the throwing forms of operator
// new on this thread (1: the next one) fails with std::bad_alloc. The nothrow
// forms are neither counted nor failed. Nesting is not supported.
class FailingAllocation {
public:
    explicit FailingAllocation(long nth);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // No allocation fails any more; blocks are still counted as freed.
    void Stop();
    // The n-th allocation was reached and failed.
    bool Failed() const;
    // Blocks allocated on this thread while armed and not freed yet.
    long Live() const;
};

}  // namespace TriangleTestAid

#endif
