/*
 * Computes a 64-bit key from the shape of a face: its surface, then for each loop the uv curves
 * with direction and status, and the curves of their edges. Everything goes into one running hash,
 * so the order of loops and curves counts. Values enter as raw bytes, so the slightest change in a
 * coordinate normally gives another key, and equal keys make equal shapes likely but do not prove
 * them. Two entry points share the calculation and differ in how they report failure.
 */
#include "vuq_mesh/ax_CreateMesh/ax_FaceShapeKey.h"

#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cstring>
#include <memory>

namespace {

struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

// FNV-1a over the bytes of the values.
class st_Hash {
public:
    // Each byte is mixed in before the multiplication, so the same bytes in another order normally
    // give another value.
    void Add(const void* p, size_t n)
    {
        const unsigned char* a = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            m_u ^= a[i];
            m_u *= 1099511628211ull;
        }
    }
    void Add(int32_t i) { Add(&i, sizeof i); }
    // Here n counts doubles, not bytes. The cast selects the byte version; without it the call
    // would resolve to this function again and never end. A null array adds nothing.
    void Add(const double* a, size_t n)
    {
        if (a != nullptr)
            Add(static_cast<const void*>(a), n * sizeof(double));
    }
    // Zero is kept free to mean that there is no key, so a hash that happens to be 0 is given out
    // as 1.
    uint64_t Value() const { return m_u == 0 ? 1 : m_u; }

private:
    // The standard 64-bit starting value of FNV-1a; the multiplier in Add is its matching prime.
    uint64_t m_u = 14695981039346656037ull;
};

void st_AddCurve(st_Hash* pz, const NW_CURVE* p)
{
    // A missing curve leaves a mark of its own, so its absence still changes the key.
    if (p == nullptr) {
        pz->Add(-1);
        return;
    }
    int32_t nComponent = 0;
    nwCalCmpCtp(p->dim, p->ratflg, &nComponent);
    pz->Add(p->type);
    pz->Add(p->mord);
    pz->Add(p->ncpnt);
    // A negative count would turn into a huge size_t below and read far outside the arrays; such a
    // curve is represented by its header values alone.
    if (p->mord < 0 || p->ncpnt < 0 || nComponent < 0)
        return;
    // A knot vector has order plus control points entries: order 4 with 7 control points gives 11
    // knots.
    pz->Add(p->knot, static_cast<size_t>(p->mord) + static_cast<size_t>(p->ncpnt));
    pz->Add(p->cpnt, static_cast<size_t>(p->ncpnt) * static_cast<size_t>(nComponent));
}

void st_AddSurface(st_Hash* pz, const NF_SURFACE* p)
{
    pz->Add(p->type);
    pz->Add(p->uord);
    pz->Add(p->vord);
    pz->Add(p->ucpnt);
    pz->Add(p->vcpnt);
    if (p->uord < 0 || p->vord < 0 || p->ucpnt < 0 || p->vcpnt < 0)
        return;
    pz->Add(p->uknot, static_cast<size_t>(p->uord) + static_cast<size_t>(p->ucpnt));
    pz->Add(p->vknot, static_cast<size_t>(p->vord) + static_cast<size_t>(p->vcpnt));
    // Surface control points are read as four doubles each, so a net of 5 by 3 adds 60 doubles.
    pz->Add(p->cpnt, static_cast<size_t>(p->ucpnt) * static_cast<size_t>(p->vcpnt) * 4);
}

} // namespace

namespace {

// The key without error records: the code and the failing step's name.
int st_CalcFaceShapeKey(AX_ELEMENT* pzFace, uint64_t* puKey, const char** pacStep)
{
    // Hands the name of the failing step back to the caller, who decides whether to record it.
    const auto st_Fail = [pacStep](int iCode, const char* acStep) {
        *pacStep = acStep;
        return iCode;
    };
    if (pzFace == nullptr || puKey == nullptr)
        return st_Fail(1, "NULL pointer");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return st_Fail(2, "ax_GetFaceSurfGeometryPtr");
    st_Hash zHash;
    st_AddSurface(&zHash, pzSurface);
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    const int iLoops = ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop);
    // Owned before the code is checked, so the array is freed on every return, including those
    // inside the loops.
    const std::unique_ptr<AX_ELEMENT*, st_AxFree> zLoop(apzLoop);
    if (iLoops != 0)
        return st_Fail(2, "ax_GetFaceAllLoop");
    // Counts are hashed along with the contents, so the same curves divided differently among
    // loops do not feed the hash the same bytes.
    zHash.Add(nLoop);
    for (int i = 0; i < nLoop; ++i) {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        const int iUvcs = ax_GetLoopAllUVc(apzLoop[i], &nUvc, &apzUvc);
        const std::unique_ptr<AX_ELEMENT*, st_AxFree> zUvc(apzUvc);
        if (iUvcs != 0)
            return st_Fail(3, "ax_GetLoopAllUVc");
        zHash.Add(nUvc);
        for (int k = 0; k < nUvc; ++k) {
            int iDir = 0, iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            NW_CURVE* pz3D = nullptr;
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_getdir(apzUvc[k], &iDir) != 0 || ax_GetUvc2DCurveGeometryPtr(apzUvc[k], &iStatus, &pz2D) != 0 ||
                ax_GetUvcEdge(apzUvc[k], &pzEdge) != 0)
                return st_Fail(3, "ax_GetUvc2DCurveGeometryPtr");
            // A uv curve without an edge is no error: pz3D stays null and st_AddCurve enters its
            // mark for a missing curve.
            if (pzEdge != nullptr && ax_GetEdgeGeometryPtr(pzEdge, &pz3D) != 0)
                return st_Fail(3, "ax_GetEdgeGeometryPtr");
            zHash.Add(iDir);
            zHash.Add(iStatus);
            // The 2D curve counts only when the status is nonzero; otherwise it is hashed as
            // missing, whatever pz2D holds.
            st_AddCurve(&zHash, iStatus != 0 ? pz2D : nullptr);
            st_AddCurve(&zHash, pz3D);
        }
    }
    *puKey = zHash.Value();
    // puKey is written only once every step has succeeded, so a failure leaves the caller's value
    // as it was.
    return 0;
}

} // namespace

// For callers who need the reason: a failure is recorded with its code and step name.
int ax_CalcFaceShapeKey(AX_ELEMENT* pzFace, uint64_t* puKey)
{
    const char* acStep = "";
    const int iRc = st_CalcFaceShapeKey(pzFace, puKey, &acStep);
    return iRc == 0 ? 0 : ax_Fail("ax_CalcFaceShapeKey", iRc, acStep);
}

// For callers who can do without a key: any failure, a null face included, gives 0 and leaves no
// error record from this function. A real key is never 0, so the two cannot be confused.
uint64_t ax_FaceShapeKeyOrZero(AX_ELEMENT* pzFace)
{
    uint64_t uKey = 0;
    const char* acStep = "";
    return st_CalcFaceShapeKey(pzFace, &uKey, &acStep) == 0 ? uKey : 0;
}
