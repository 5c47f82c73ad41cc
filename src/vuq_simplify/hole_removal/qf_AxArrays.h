// Holders of the ax_calloc arrays the element queries hand out, so that
// every way out of a measure releases them.
#ifndef QF_AX_ARRAYS_H
#define QF_AX_ARRAYS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace qfarr {

template <class T>
class AxArray {
public:
    AxArray() = default;
    AxArray(const AxArray&) = delete;
    AxArray& operator=(const AxArray&) = delete;
    ~AxArray() { Free(); }
    T** Out()
    {
        Free();
        return &m_p;
    }
    T* Get() const { return m_p; }
    T& operator[](int i) const { return m_p[i]; }

private:
    void Free()
    {
        void* pv = m_p;
        ax_free(&pv);
        m_p = nullptr;
    }
    T* m_p = nullptr;
};

// An element list with its count: the count is 0 whenever the array is null.
struct ElementList {
    int n = 0;
    AxArray<AX_ELEMENT*> a;
    int Count() const { return a.Get() != nullptr && n > 0 ? n : 0; }
};

// The entries of an ax_calloc array, which is freed.
template <class T>
std::vector<T> Take(int n, T* apz)
{
    std::vector<T> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// A failed call raises its name.
inline void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// A new ax_calloc array of the elements (null for none), the caller's.
inline AX_ELEMENT** HandOut(const std::vector<AX_ELEMENT*>& v)
{
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    Must(ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv), "ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    std::copy(v.begin(), v.end(), apz);
    return apz;
}

// The kernel's loop arrays taken over and freed.
inline std::vector<std::vector<AX_ELEMENT*>> TakeLoops(int nLoop, int* anSize, AX_ELEMENT*** aapz)
{
    return st_TakeGroups(nLoop, anSize, aapz);
}

// The boundary loops of the faces, each its edges.
inline std::vector<std::vector<AX_ELEMENT*>> BoundaryLoops(const std::vector<AX_ELEMENT*>& vFace)
{
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    const int iRc = ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vFace.size()),
                                                       const_cast<AX_ELEMENT**>(vFace.data()), &nLoop, &anSize,
                                                       &aapz);
    std::vector<std::vector<AX_ELEMENT*>> vv = TakeLoops(iRc == 0 ? nLoop : 0, anSize, aapz);
    Must(iRc, "ax_GetBoundayLoopsOfConnectedFaces");
    return vv;
}

// The elements of an ax_calloc array, which is freed.
inline std::vector<AX_ELEMENT*> TakeElements(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// The elements a query hands out; its failure raises acCall once the array
// is freed.
template <class F>
std::vector<AX_ELEMENT*> ReadElements(const char* acCall, F&& fRead)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = fRead(&n, &apz);
    std::vector<AX_ELEMENT*> v = TakeElements(n, apz);
    if (iRc != 0)
        AX_RAISE(acCall);
    return v;
}

// A parameter array with its count, as the samplers hand it out.
struct ParamList {
    int n = 0;
    double* ad = nullptr;
    ParamList() = default;
    ParamList(const ParamList&) = delete;
    ParamList& operator=(const ParamList&) = delete;
    ~ParamList()
    {
        void* pv = ad;
        ax_free(&pv);
    }
};

} // namespace qfarr

#endif
