// An owning array of NURBS curves with its count: growing it keeps the
// curves already there; destroying it frees every curve, then the array.
#ifndef KXM_AUTO_NW_CURV_ARRAY_H
#define KXM_AUTO_NW_CURV_ARRAY_H

#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

class KxmAutoNwCurvArray {
public:
    KxmAutoNwCurvArray() = default;
    KxmAutoNwCurvArray(const KxmAutoNwCurvArray&) = delete;
    KxmAutoNwCurvArray& operator=(const KxmAutoNwCurvArray&) = delete;
    ~KxmAutoNwCurvArray()
    {
        for (NW_CURVE*& p : m_vpzCurve)
            nwFreNbs(&p);
    }

    int GetNum() const { return static_cast<int>(m_vpzCurve.size()); }
    // The curves from index i on (null past the end).
    NW_CURVE* const* GetArray(int i = 0) const
    {
        return i < GetNum() ? m_vpzCurve.data() + i : nullptr;
    }
    // Takes the n curves (the array stays the caller's).
    void Append(int n, NW_CURVE* const* apzCurve)
    {
        for (int i = 0; i < n; ++i)
            m_vpzCurve.push_back(apzCurve[i]);
    }
    // n slots: new ones are empty, the curves of slots cut off are freed.
    void Resize(int n)
    {
        for (int i = n; i < GetNum(); ++i)
            nwFreNbs(&m_vpzCurve[static_cast<size_t>(i)]);
        m_vpzCurve.resize(static_cast<size_t>(n < 0 ? 0 : n), nullptr);
    }
    // Slot i, to read, fill or empty (the array owns what it holds).
    NW_CURVE*& operator[](int i) { return m_vpzCurve.at(static_cast<size_t>(i)); }
    NW_CURVE* operator[](int i) const { return m_vpzCurve.at(static_cast<size_t>(i)); }

    // The curves go to the caller; the array is left empty.
    void Release() { m_vpzCurve.clear(); }

private:
    std::vector<NW_CURVE*> m_vpzCurve;
};

#endif
