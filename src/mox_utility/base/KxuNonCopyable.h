// Base that forbids copying.
#ifndef KXU_NON_COPYABLE_H
#define KXU_NON_COPYABLE_H

// Derived classes get no default move either, and the virtual destructor allows deletion through a
// base pointer.
class KxuNonCopyable {
public:
    KxuNonCopyable(const KxuNonCopyable&) = delete;
    KxuNonCopyable& operator=(const KxuNonCopyable&) = delete;
    virtual ~KxuNonCopyable() = default;

protected:
    KxuNonCopyable() = default;
};

#endif
