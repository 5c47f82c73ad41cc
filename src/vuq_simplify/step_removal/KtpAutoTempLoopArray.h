// A holder of temporary loops: each slot null or a loop the holder owns.
// Free deletes every loop still held (a failed deletion is logged and the
// next follows) and releases the slots; it runs again when the holder goes
// out of scope. The caller's count variable follows the number of slots.
#ifndef KTP_AUTO_TEMP_LOOP_ARRAY_H
#define KTP_AUTO_TEMP_LOOP_ARRAY_H

#include "hdr/ax_ElementRecord.h"

class KtpAutoTempLoopArray {
public:
    explicit KtpAutoTempLoopArray(int& iNum) : m_iNum(iNum) { m_iNum = 0; }
    ~KtpAutoTempLoopArray() { Free(); }
    KtpAutoTempLoopArray(const KtpAutoTempLoopArray&) = delete;
    KtpAutoTempLoopArray& operator=(const KtpAutoTempLoopArray&) = delete;

    // Frees what is held, then n null slots (none for n <= 0). 0; 1 when
    // the slots cannot be allocated (the count is then 0).
    int Allocate(int n);
    void Free();

    AX_ELEMENT** Get() const { return m_pp; }
    AX_ELEMENT*& operator[](int i) { return m_pp[i]; }

private:
    AX_ELEMENT** m_pp = nullptr;
    int& m_iNum;
};

#endif
