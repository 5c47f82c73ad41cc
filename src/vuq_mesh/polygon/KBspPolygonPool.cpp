/*
 * Turns the faces of a body into polygons for a BSP tree and stores the pieces as they are split.
 * Tessellation hands the triangles of each face to a KBspPolygonFace, which copies them and may
 * merge them; the pool then lists those polygons by reference. A pool entry with a negative iStart
 * refers to a polygon kept in its face, one with iStart of 0 or more has its own points in the
 * pool, and the two kinds are split by different methods. Normals and planes lie in arrays
 * parallel to m_aPolygon. A pool accepts faces once, before face polygons are listed.
 */
#include "vuq_mesh/polygon/KBspPolygonPool.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "tessellator/meshing/qvtessellator.h"
#include "vecmath/hx_vector.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/ax_HandleTessellationErrorProperty.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_mesh/polygon/st_PolygonPlane.h"
#include "vuq_mesh/polygon/st_PolygonSplit.h"
#include "vuq_mesh/polygon/st_ThreadSpare.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

namespace vuq {

namespace {

// Name under which both Tessellate overloads, TessellateVolume and st_AttachMesh report their
// errors.
const char* const s_acTessellate = "KBspTree::Tessellate";

// The do/while (0) makes the macro a single statement, so it can be the whole body of an unbraced
// loop, as in the index check of the KBspPolygonFace constructor. The text of the failed condition
// becomes the message of the exception.
#define ST_CHECK(cond)                                                                                                 \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            throw KxuRuntimeError(#cond, __FILE__, __LINE__);                                                          \
    } while (0)

// Makes the previous current body current again on every way out.
class st_CurrentBody {
public:
    st_CurrentBody()
    {
        // With no body to go back to, the null pointer tells the destructor to leave the current
        // body alone.
        if (ax_GetCurrentBody(&m_pzBody) != 0)
            m_pzBody = nullptr;
    }
    st_CurrentBody(const st_CurrentBody&) = delete;
    st_CurrentBody& operator=(const st_CurrentBody&) = delete;
    virtual ~st_CurrentBody()
    {
        // A failed restore is passed to ax_ErrorClear and not thrown: an exception leaving a
        // destructor would terminate the program.
        if (m_pzBody != nullptr && ax_SetCurrentBody(m_pzBody) != 0)
            ax_ErrorClear("st_CurrentBody::~st_CurrentBody", 1, "ax_SetCurrentBody", __FILE__, __LINE__);
    }

private:
    _AX_BODY* m_pzBody = nullptr;
};

// Handed to the tessellator as its face status callback through st_Options. This is the path on
// which a single failing face is reported, which lets the callers carry on with an empty face.
int st_FaceError(AX_ELEMENT* pzFace, int32_t iError)
{
    return ax_UpdateFaceTessellationError(pzFace, iError);
}

// Options for both tessellation paths, which differ only in bStitchInsert: the face by face loop
// passes false, TessellateBody passes its own bWholeVolume.
QvTessOption st_Options(bool bWholeVolume)
{
    QvTessOption z{};
    z.nReserved = 0;
    z.bStitchInsert = bWholeVolume ? 1 : 0;
    z.bSelfIntersectReport = 0;
    z.bReserved = 0;
    z.bPrecise = 0;
    z.bRefine = 1;
    z.pfnProgress = nullptr;
    z.pfnFaceStatus = st_FaceError;
    return z;
}

// ax_free takes the address of a void*, which a T* variable cannot supply directly, so the pointer
// goes through a local copy. The caller's pointer is therefore reset here by hand; otherwise it
// would still hold the old address.
template <class T>
void st_Free(T*& p)
{
    void* pv = p;
    ax_free(&pv);
    p = nullptr;
}

// n is the number of inner arrays and has to match what pp really holds. As in st_Free, the
// caller's pointer is cleared separately because the call works on a copy.
template <class T>
void st_FreeInner(int n, T**& pp)
{
    void** ppv = reinterpret_cast<void**>(pp);
    ax_FreePointerArray(n, &ppv);
    pp = nullptr;
}

// The tessellator's per-face arrays, freed on every way out.
struct st_FaceArrays {
    // Length of the arrays below, used by the destructor to free the inner ones. It must be set by
    // whoever fills them: to 1 for a single face, to the delivered face count for a body.
    int nFace = 0;
    int* anPoint = nullptr;
    double** aadPoint = nullptr;
    double** aadNormal = nullptr;
    double** aadUv = nullptr;
    int* anTri = nullptr;
    int** aaiTri = nullptr;
    st_FaceArrays() = default;
    st_FaceArrays(const st_FaceArrays&) = delete;
    st_FaceArrays& operator=(const st_FaceArrays&) = delete;
    ~st_FaceArrays()
    {
        st_FreeInner(nFace, aadPoint);
        st_FreeInner(nFace, aadNormal);
        st_FreeInner(nFace, aadUv);
        st_FreeInner(nFace, aaiTri);
        st_Free(anPoint);
        st_Free(anTri);
    }
    // A face the tessellator handed back without arrays is an empty face.
    bool Has(int i) const
    {
        // The outer arrays are tested before they are indexed, so this can be asked even if the
        // tessellator delivered none of them. A face with points but no triangles, or the reverse,
        // counts as empty too.
        return anPoint != nullptr && anTri != nullptr && aadPoint != nullptr && aadNormal != nullptr &&
               aadUv != nullptr && aaiTri != nullptr && aadPoint[i] != nullptr && aadNormal[i] != nullptr &&
               aadUv[i] != nullptr && aaiTri[i] != nullptr && anPoint[i] > 0 && anTri[i] > 0;
    }
};

// A count of 0 or less gives a null pointer without an error, so a body without faces is not a
// failure; users of the array have to allow for null.
template <class T>
T* st_Calloc(int32_t n)
{
    void* pv = nullptr;
    if (n > 0 && (ax_calloc(static_cast<size_t>(n), sizeof(T), &pv) != 0 || pv == nullptr))
        throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
    return static_cast<T*>(pv);
}

// Unlike a face that fails to tessellate, a mesh that cannot be attached ends the whole
// tessellation. BuildIndexMaps is then not reached, while the faces built so far stay with the
// pool, whose destructor deletes them.
void st_AttachMesh(const double adTolMesh[2], AX_ELEMENT* pzFace, int nPoint, const double* adPoint,
                   const double* adNormal, const double* adUv, int nTri, const int* aiTri)
{
    if (ax_AttachMeshForFace(adTolMesh, pzFace, nPoint, adPoint, adNormal, adUv, nTri, aiTri) != 0) {
        KxuErrorLog::ErrorPush(s_acTessellate, 1, "ax_AttachMeshForFace", __FILE__, __LINE__);
        throw KxuRuntimeErrorWithMsg("ax_AttachMeshForFace", __FILE__, __LINE__);
    }
}

double st_Dot(const double* a, const KPoint3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

// ---- KBspPolygonFace ----

KBspPolygonFace::KBspPolygonFace(AX_ELEMENT* pzFace, double dTol, int32_t nVertex, int32_t nTriangle,
                                 const double* adPoint, const double* adNormal, const double* adUv,
                                 const int32_t* aiTriangle)
    : m_pzFace(pzFace), m_nVertex(0), m_nPolygon(0)
{
    KXU_GUARD("KBspPolygonFace::KBspPolygonFace", [&] {
        ST_CHECK(nVertex >= 0 && nTriangle >= 0);
        // Null arrays are accepted with a count of zero; this is how the pool makes the
        // placeholder for an empty face.
        ST_CHECK(nVertex == 0 || (adPoint != nullptr && adNormal != nullptr && adUv != nullptr));
        ST_CHECK(nTriangle == 0 || aiTriangle != nullptr);
        m_nVertex = nVertex;
        // Twice the initial size for points, loop indices and polygons leaves room for what later
        // splits append. It only saves reallocation: the arrays may still grow past it, so
        // references into them must not be held across an append.
        m_aPoint.reserve(2 * static_cast<size_t>(nVertex));
        m_aNormal.reserve(nVertex);
        m_aUv.reserve(nVertex);
        m_aiVertex.reserve(6 * static_cast<size_t>(nTriangle));
        m_aPolygon.reserve(2 * static_cast<size_t>(nTriangle));
        for (int32_t i = 0; i < nVertex; ++i) {
            m_aPoint.push_back({adPoint[3 * i], adPoint[3 * i + 1], adPoint[3 * i + 2]});
            m_aNormal.push_back({adNormal[3 * i], adNormal[3 * i + 1], adNormal[3 * i + 2]});
            m_aUv.push_back({adUv[2 * i], adUv[2 * i + 1]});
        }
        for (int32_t t = 0; t < nTriangle; ++t) {
            const std::array<int32_t, 3> ai = {aiTriangle[3 * t], aiTriangle[3 * t + 1], aiTriangle[3 * t + 2]};
            // A triangle naming a vertex that is not there would be read out
            // of bounds by every later access.
            for (const int32_t iv : ai)
                ST_CHECK(iv >= 0 && iv < nVertex);
            // m_aTriangle keeps the triangles as delivered. The loops in m_aiVertex and m_aPolygon
            // start out the same, but merging rewrites them.
            m_aTriangle.push_back(ai);
            m_aiVertex.insert(m_aiVertex.end(), ai.begin(), ai.end());
            // The pair is vertex count, then start in m_aiVertex: triangle 2 becomes {3, 6} and
            // owns entries 6, 7 and 8.
            m_aPolygon.push_back({3, 3 * t});
        }
        m_nPolygon = nTriangle;
        // A tolerance of 0 keeps the plain triangles. A nonzero code from the merge does not fail
        // the constructor, since the face can be used unmerged. Merging renumbers the polygons, so
        // it has to happen here, before a pool entry refers to one by number.
        if (dTol > 0) {
            if (const int iRc = MergeConvexPolygon(dTol))
                ax_ErrorClear("KBspPolygonFace::KBspPolygonFace", iRc, "MergeConvexPolygon", __FILE__, __LINE__);
        }
    });
}

// Appends only, so the numbers of existing polygons stay valid; pool entries rely on that. An
// empty loop is accepted and gives a polygon with 0 vertices.
int32_t KBspPolygonFace::AddPolygon(const std::vector<int32_t>& vLoop)
{
    const int32_t iStart = static_cast<int32_t>(m_aiVertex.size());
    m_aiVertex.insert(m_aiVertex.end(), vLoop.begin(), vLoop.end());
    m_aPolygon.push_back({static_cast<int32_t>(vLoop.size()), iStart});
    m_nPolygon = static_cast<int32_t>(m_aPolygon.size());
    return m_nPolygon - 1;
}

bool KBspPolygonFace::IntersectEdgePlane(int32_t a, int32_t b, const KBspPlane& zPlane, int32_t* piPoint)
{
    // Copies: the push_back below may move the points.
    const KPoint3 va = m_aPoint[a];
    const KPoint3 vb = m_aPoint[b];
    // g is the change in signed distance from a to b. Near zero the edge runs along the plane, and
    // the division below would give a meaningless position.
    const double g = st_Dot(zPlane.adNormal, vb) - st_Dot(zPlane.adNormal, va);
    if (std::fabs(g) < 1e-12)
        return false;
    const double t = (zPlane.dD - st_Dot(zPlane.adNormal, va)) / g;
    // Written as a negated range test so that a NaN is rejected as well. Example: distances of 1
    // at a and -3 at b give g = -4 and t = (-1) / (-4) = 0.25, a quarter of the way from a.
    if (!(t >= 0 && t <= 1))
        return false;
    // The new point gets no normal and no uv, and m_nVertex is not raised, so m_aPoint can be
    // longer than m_aNormal and m_aUv. Indices from m_nVertex upwards are crossing points.
    m_aPoint.push_back({(1 - t) * va[0] + t * vb[0], (1 - t) * va[1] + t * vb[1], (1 - t) * va[2] + t * vb[2]});
    *piPoint = static_cast<int32_t>(m_aPoint.size()) - 1;
    return true;
}

// The walk reaches every vertex by index: crossing points are appended to
// m_aPoint on the way, which may move its storage.
void KBspPolygonFace::SplitPolygon(double dTol, int32_t k, const KBspPlane& zPlane, int32_t* piFront,
                                   int32_t* piBack)
{
    ST_CHECK(k >= 0 && k < m_nPolygon);
    ST_CHECK(piFront != nullptr && piBack != nullptr);
    const int32_t n = m_aPolygon[k][0];
    const int32_t iStart = m_aPolygon[k][1];
    // Both loops are stored at the end even if one is empty or has fewer than three vertices, so
    // the caller gets two valid numbers and has to look at the vertex counts. Polygon k itself
    // stays in the list.
    std::vector<int32_t> vFront, vBack;
    if (n > 0) {
        // Starting with the last vertex as a makes the closing edge the first one tested. Example:
        // square 0 (0,0), 1 (2,0), 2 (2,2), 3 (0,2) in a face of four points, plane x = 1 with its
        // front towards larger x. Edge 0-1 adds point 4 (1,0), edge 2-3 adds point 5 (1,2); the
        // front loop is 4, 1, 2, 5 and the back loop 0, 4, 5, 3, both in the original direction.
        int32_t a = m_aiVertex[iStart + n - 1];
        int sa = ms_ClassifyPointToPlane(dTol, m_aPoint[a].data(), zPlane);
        for (int32_t j = 0; j < n; ++j) {
            const int32_t b = m_aiVertex[iStart + j];
            const int sb = ms_ClassifyPointToPlane(dTol, m_aPoint[b].data(), zPlane);
            if (sb == 1) {
                // From the front end b, so a shared edge gives one point.
                int32_t iPoint = -1;
                if (sa == -1 && IntersectEdgePlane(b, a, zPlane, &iPoint)) {
                    vFront.push_back(iPoint);
                    vBack.push_back(iPoint);
                }
                vFront.push_back(b);
            } else if (sb == -1) {
                int32_t iPoint = -1;
                if (sa == 1) {
                    if (IntersectEdgePlane(a, b, zPlane, &iPoint)) {
                        vFront.push_back(iPoint);
                        vBack.push_back(iPoint);
                    }
                } else if (sa == 0) {
                    vBack.push_back(a);
                }
                vBack.push_back(b);
            } else {
                // The front loop takes a vertex on the plane whichever side the walk comes from. A
                // polygon that lies behind and only touches the plane thus gives a front loop of
                // one or two vertices.
                vFront.push_back(b);
                if (sa == -1)
                    vBack.push_back(b);
            }
            a = b;
            sa = sb;
        }
    }
    *piFront = AddPolygon(vFront);
    *piBack = AddPolygon(vBack);
}

// ---- KBspPolygonPool ----

namespace {

// The polygon arrays of the last pool that went on the thread, emptied but
// with their storage, for the next pool: trees built one after another
// would otherwise grow them from nothing each time, copying them at every
// doubling into pages the heap has to fault in again. Storage beyond
// ST_SPARE_BYTES is given back.
constexpr size_t ST_SPARE_BYTES = size_t(32) << 20;
struct StSparePolygonArrays {
    std::vector<KPoint3> aPoint;
    std::vector<int32_t> aiVertex;
    std::vector<KBspPoolPolygon> aPolygon;
    std::vector<KBspPolygonNormal> aPolygonNormal;
    std::vector<KBspPolygonPlane> aPolygonPlane;
};
using StPolygonArraysSpare = StThreadSpare<StSparePolygonArrays>;

} // namespace

KBspPolygonPool::KBspPolygonPool()
{
    StSparePolygonArrays z;
    // The arrays taken over were emptied by an earlier pool's destructor, so this pool starts with
    // size 0 and spare capacity. If there are none, the members simply stay new.
    if (StPolygonArraysSpare::Take(z)) {
        m_aPoint.swap(z.aPoint);
        m_aiVertex.swap(z.aiVertex);
        m_aPolygon.swap(z.aPolygon);
        m_aPolygonNormal.swap(z.aPolygonNormal);
        m_aPolygonPlane.swap(z.aPolygonPlane);
    }
}

KBspPolygonPool::~KBspPolygonPool()
{
    // Must come before m_apzPolygonFace is freed below. After a tessellation that broke off, the
    // loop also visits slots that were not filled and relies on them being null, for which delete
    // does nothing.
    if (m_apzPolygonFace != nullptr)
        for (int32_t i = 0; i < m_nFace; ++i)
            delete m_apzPolygonFace[i];
    // Capacity counts here, not size, because the storage is what would stay allocated on the
    // thread.
    const size_t nBytes = m_aPoint.capacity() * sizeof(KPoint3) + m_aiVertex.capacity() * sizeof(int32_t) +
                          m_aPolygon.capacity() * sizeof(KBspPoolPolygon) +
                          m_aPolygonNormal.capacity() * sizeof(KBspPolygonNormal) +
                          m_aPolygonPlane.capacity() * sizeof(KBspPolygonPlane);
    // The limit is 32 << 20 = 33554432 bytes for the five arrays together. Above it the vectors
    // are left in place and release their storage with the pool.
    if (nBytes <= ST_SPARE_BYTES && StPolygonArraysSpare::CanKeep()) {
        StSparePolygonArrays z;
        m_aPoint.swap(z.aPoint);
        m_aiVertex.swap(z.aiVertex);
        m_aPolygon.swap(z.aPolygon);
        m_aPolygonNormal.swap(z.aPolygonNormal);
        m_aPolygonPlane.swap(z.aPolygonPlane);
        // clear() drops the elements but keeps the capacity. The next pool depends on size 0,
        // because it derives its polygon and point numbers from the sizes.
        z.aPoint.clear();
        z.aiVertex.clear();
        z.aPolygon.clear();
        z.aPolygonNormal.clear();
        z.aPolygonPlane.clear();
        StPolygonArraysSpare::Keep(z);
    }
    // Only the pointer arrays go here; the face and edge elements they name are not touched.
    st_Free(m_apzFace);
    st_Free(m_apzEdge);
    st_Free(m_apzPolygonFace);
    st_Free(m_adEdgePoint);
    st_Free(m_aiEdgePointCount);
    st_Free(m_aiEdgePointIndex);
}

// Called as the last step of a successful tessellation, so m_bTessellated stays unset if anything
// before it throws. From then on AddOwnedPolygon looks face ids up in the map. Elements whose id
// cannot be read are left out, and if an id occurred twice the later index would win.
void KBspPolygonPool::BuildIndexMaps()
{
    m_bTessellated = true;
    for (int32_t i = 0; i < m_nFace; ++i) {
        int32_t iId = 0;
        if (m_apzFace[i] != nullptr && ax_getidx(m_apzFace[i], &iId) == 0)
            m_mapFaceIndex[iId] = i;
    }
    for (int32_t j = 0; j < m_nEdge; ++j) {
        int32_t iId = 0;
        if (m_apzEdge != nullptr && m_apzEdge[j] != nullptr && ax_getidx(m_apzEdge[j], &iId) == 0)
            m_mapEdgeIndex[iId] = j;
    }
}

void KBspPolygonPool::Tessellate(const std::vector<AX_ELEMENT*>& vpzFace, const double adTolMesh[2], double dTol,
                                 bool bPreProcess, bool bAttachMesh)
{
    KXU_GUARD(s_acTessellate, [&] {
        // An empty list leaves the pool untouched and not marked as tessellated.
        if (vpzFace.empty())
            return;
        // A second tessellation would overwrite the arrays the pool owns and invalidate the face
        // numbers of existing polygons, so it is refused.
        ST_CHECK(m_nFace == 0 && m_apzFace == nullptr);
        ST_CHECK(adTolMesh != nullptr);
        // Has to be made before ax_SetCurrentBody below, or it would remember the new body instead
        // of the caller's.
        const st_CurrentBody zRestore;
        _AX_BODY* pzBody = nullptr;
        // The first face decides which body is current, and preprocessed, for the whole list.
        if (ax_GetElementBody(vpzFace[0], &pzBody) == 0 && pzBody != nullptr)
            ax_SetCurrentBody(pzBody);
        if (bPreProcess && pzBody != nullptr)
            ax_CalculateUVInBody(pzBody, 2, 0, ax_GetSwitch(AX_SW_MAINTAIN_FACE_DIR, nullptr),
                                 ax_GetSwitch(AX_SW_CHECK_TFACE_SENSE, nullptr));
        const int32_t n = static_cast<int32_t>(vpzFace.size());
        m_apzPolygonFace = st_Calloc<KBspPolygonFace*>(n);
        m_apzFace = st_Calloc<AX_ELEMENT*>(n);
        // Set before the loop so that the destructor also deletes the faces already built if a
        // later one throws.
        m_nFace = n;
        const QvTessOption zOptions = st_Options(false);
        const QvTessCrit zCrit = {adTolMesh[0], adTolMesh[1], 0.1, -1};
        for (int32_t i = 0; i < n; ++i) {
            AX_ELEMENT* pzFace = vpzFace[i];
            m_apzFace[i] = pzFace;
            // Declared inside the loop, so the arrays of one face are freed before the next is
            // tessellated. The KBspPolygonFace constructor copies what it needs.
            st_FaceArrays z;
            z.nFace = 1;
            // The result is not examined: a failing face is reported through
            // the face error callback and comes back empty.
            (void)QvTessellateFace(pzFace, &zOptions, &zCrit, &z.aadPoint, &z.aadNormal, &z.aadUv, &z.aaiTri,
                                   &z.anPoint, &z.anTri);
            if (!z.Has(0)) {
                // An empty face still gets an object, so that index i means the same face in
                // m_apzFace and m_apzPolygonFace.
                m_apzPolygonFace[i] = new KBspPolygonFace(pzFace, dTol, 0, 0, nullptr, nullptr, nullptr, nullptr);
                continue;
            }
            if (bAttachMesh)
                st_AttachMesh(adTolMesh, pzFace, z.anPoint[0], z.aadPoint[0], z.aadNormal[0], z.aadUv[0], z.anTri[0],
                              z.aaiTri[0]);
            m_apzPolygonFace[i] = new KBspPolygonFace(pzFace, dTol, z.anPoint[0], z.anTri[0], z.aadPoint[0],
                                                      z.aadNormal[0], z.aadUv[0], z.aaiTri[0]);
        }
        BuildIndexMaps();
    });
}

void KBspPolygonPool::TessellateBody(const char* acName, AX_ELEMENT* pzBody, bool bWholeVolume, bool bCalculateUv,
                                     const double adTolMesh[2], double dTol, bool bAttachMesh)
{
    KXU_GUARD(acName, [&] {
        ST_CHECK(pzBody != nullptr && adTolMesh != nullptr);
        ST_CHECK(m_nFace == 0 && m_apzFace == nullptr);
        const st_CurrentBody zRestore;
        _AX_BODY* pzCurrent = nullptr;
        if (ax_GetElementBody(pzBody, &pzCurrent) == 0 && pzCurrent != nullptr)
            ax_SetCurrentBody(pzCurrent);
        if (bCalculateUv && pzCurrent != nullptr)
            ax_CalculateUVInBody(pzCurrent, 2, 0, ax_GetSwitch(AX_SW_MAINTAIN_FACE_DIR, nullptr),
                                 ax_GetSwitch(AX_SW_CHECK_TFACE_SENSE, nullptr));
        const QvTessOption zOptions = st_Options(bWholeVolume);
        const QvTessCrit zCrit = {adTolMesh[0], adTolMesh[1], 0.1, -1};
        st_FaceArrays z;
        int nFace = 0, nEdge = 0;
        // Ownership is divided here: the face list and the edge arrays go straight into pool
        // members and live as long as the pool, while the per-face arrays go into z and are freed
        // when this function ends.
        const int iRc = QvTessellateBodyPolygonSets(pzBody, &zOptions, &zCrit, nullptr, nullptr, &nFace, &m_apzFace,
                                                    &z.anPoint, &z.aadPoint, &z.aadNormal, &z.aadUv, &z.anTri,
                                                    &z.aaiTri, &nEdge, &m_apzEdge, &m_adEdgePoint,
                                                    &m_aiEdgePointCount, &m_aiEdgePointIndex);
        // Failing faces come back empty and are reported through the face
        // error callback; a refused call delivers nothing at all. The pool
        // then stays untessellated, so that a caller can tell it from a body
        // without faces (and tessellate the body instead of a volume).
        if (iRc != 0 && m_apzFace == nullptr) {
            ax_ErrorClear(acName, iRc, "QvTessellateBodyPolygonSets", __FILE__, __LINE__);
            return;
        }
        // A count is believed only if its array was delivered, so neither the loop below nor the
        // destructor of z runs over a null pointer.
        z.nFace = m_apzFace != nullptr ? nFace : 0;
        m_nFace = z.nFace;
        // Edges need their point counts too, because GetEdgePoint adds these up to find an edge's
        // first point.
        m_nEdge = m_apzEdge != nullptr && m_aiEdgePointCount != nullptr ? nEdge : 0;
        m_apzPolygonFace = st_Calloc<KBspPolygonFace*>(m_nFace);
        for (int32_t i = 0; i < m_nFace; ++i) {
            AX_ELEMENT* pzFace = m_apzFace[i];
            if (!z.Has(i)) {
                m_apzPolygonFace[i] = new KBspPolygonFace(pzFace, dTol, 0, 0, nullptr, nullptr, nullptr, nullptr);
                continue;
            }
            if (bAttachMesh)
                st_AttachMesh(adTolMesh, pzFace, z.anPoint[i], z.aadPoint[i], z.aadNormal[i], z.aadUv[i], z.anTri[i],
                              z.aaiTri[i]);
            m_apzPolygonFace[i] = new KBspPolygonFace(pzFace, dTol, z.anPoint[i], z.anTri[i], z.aadPoint[i],
                                                      z.aadNormal[i], z.aadUv[i], z.aaiTri[i]);
        }
        BuildIndexMaps();
    });
}

void KBspPolygonPool::Tessellate(AX_ELEMENT* pzElement, bool bByVolume, const double adTolMesh[2], double dTol,
                                 bool bAttachMesh)
{
    KXU_GUARD(s_acTessellate, [&] {
        ST_CHECK(pzElement != nullptr);
        _AX_BODY* pzBody = nullptr;
        // An error here, whereas TessellateBody tolerates a failed lookup: there the body only
        // becomes the current one, here it is the thing to tessellate.
        if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetElementBody", __FILE__, __LINE__);
        TessellateBody(s_acTessellate, pzBody, bByVolume, true, adTolMesh, dTol,
                       bAttachMesh);
    });
}

// Tessellates the given element itself, not the body around it, and leaves the uv calculation to
// the caller's choice. If the tessellator refuses the volume, this returns normally with no faces
// in the pool.
void KBspPolygonPool::TessellateVolume(AX_ELEMENT* pzVolume, const double adTolMesh[2], double dTol, bool bPreProcess,
                                       bool bAttachMesh)
{
    TessellateBody(s_acTessellate, pzVolume, true, bPreProcess, adTolMesh, dTol, bAttachMesh);
}

// The normal by the rule of CalcPolygonNormal, with the plane it spans. A
// normal found but not longer than 1e-12 stays for the plane of a smaller
// tolerance; bValid tells the normal's own rule.
template <class F>
void KBspPolygonPool::AddPlane(int32_t n, F&& vertex)
{
    // Filled in place: a copy of a normal just formed would be read back
    // before its stores are done.
    KBspPolygonNormal& zNormal = m_aPolygonNormal.emplace_back();
    // Exactly one entry goes into each array per polygon, right after the push onto m_aPolygon;
    // skipping one would shift the planes of all later polygons.
    KBspPolygonPlane& zPlane = m_aPolygonPlane.emplace_back();
    zPlane.dLength = st_LongestVertexTriple(n, vertex, zNormal.adNormal, &zPlane.dFirstTriple);
    zNormal.bValid = zPlane.dLength > 1e-12;
    // The plane is the set of x with normal * x = dD, so one vertex fixes it: normal (0, 0, 1) and
    // vertex (3, 4, 5) give 5. Vertex 0 is read only for a positive length, since an empty side of
    // a split has no vertex at all.
    if (zPlane.dLength > 0)
        zPlane.dD = st_Dot(zNormal.adNormal, vertex(0));
}

int32_t KBspPolygonPool::AddPolygon(const KBspPoolPolygon& zPolygon)
{
    // Stored first, because the count and the vertices for the plane are read back through the new
    // index p.
    m_aPolygon.push_back(zPolygon);
    const int32_t p = static_cast<int32_t>(m_aPolygon.size()) - 1;
    AddPlane(GetPolygonVertexCount(p), [&](int32_t i) -> const KPoint3& { return GetPolygonVertex(p, i); });
    return p;
}

// Takes over the points and the face id only; m_iPolygonId and m_bMark are not stored, and the
// polygon gets a new number.
int32_t KBspPolygonPool::AddKPolygon(const KPolygon& zPolygon)
{
    return AddOwnedPolygon(zPolygon.m_iFaceId, zPolygon.m_vPoint.data(), zPolygon.m_vPoint.size());
}

int32_t KBspPolygonPool::AddOwnedPolygon(int32_t iFaceId, const KPoint3* avPoint, size_t n)
{
    // Without index maps an id is taken as the one-based face number, so id 7 means face 6.
    int32_t iFace = iFaceId - 1;
    if (m_bTessellated) {
        const auto it = m_mapFaceIndex.lower_bound(iFaceId);
        if (it != m_mapFaceIndex.end())
            iFace = it->second;
    }
    KBspPoolPolygon z;
    z.iFace = iFace;
    z.nVertex = static_cast<int32_t>(n);
    z.iStart = static_cast<int32_t>(m_aiVertex.size());
    // (avPoint never points into the pool's own points.)
    const int32_t iFirst = static_cast<int32_t>(m_aPoint.size());
    // Point by point: a range insert of a few points is a library copy
    // call each time.
    for (size_t k = 0; k < n; ++k)
        m_aPoint.push_back(avPoint[k]);
    // Owned polygons do not share points: with 10 points already in the pool, a quadrilateral gets
    // indices 10 to 13.
    for (size_t k = 0; k < n; ++k)
        m_aiVertex.push_back(iFirst + static_cast<int32_t>(k));
    m_aPolygon.push_back(z);
    // The plane from the caller's points, the values just copied.
    AddPlane(z.nVertex, [&](int32_t i) -> const KPoint3& { return avPoint[i]; });
    return static_cast<int32_t>(m_aPolygon.size()) - 1;
}

void KBspPolygonPool::SplitOwnedPolygon(double dTol, int32_t p, const KBspPlane& zPlane, int32_t* piFront,
                                        int32_t* piBack)
{
    KXU_GUARD("KBspPolygonPool::SplitOwnedPolygon", [&] {
        ST_CHECK(piFront != nullptr && piBack != nullptr);
        *piFront = *piBack = -1;
        // Only polygons with their own points are accepted; one that lives in a face raises an
        // error here and belongs to SplitPolygon.
        ST_CHECK(p >= 0 && p < GetPolygonCount() && m_aPolygon[p].iStart >= 0);
        const KBspPoolPolygon z = m_aPolygon[p];
        // The pieces are collected outside the pool first. Appending to m_aPoint during the walk
        // could move the very points it is reading.
        std::vector<KPoint3> vFront, vBack;
        vFront.reserve(static_cast<size_t>(z.nVertex) + 2);
        vBack.reserve(static_cast<size_t>(z.nVertex) + 2);
        st_SplitPolygonWalk(
            dTol, static_cast<size_t>(z.nVertex),
            [&](size_t k) -> const KPoint3& { return m_aPoint[m_aiVertex[z.iStart + static_cast<int32_t>(k)]]; },
            zPlane, [&](const KPoint3& x) { vFront.push_back(x); }, [&](const KPoint3& x) { vBack.push_back(x); });
        const int32_t iFaceId = GetPolygonFaceId(p);
        // A side with fewer than three vertices encloses no area and is not stored; its output
        // stays -1. The polygon p remains in the pool either way.
        if (vFront.size() >= 3)
            *piFront = AddOwnedPolygon(iFaceId, vFront.data(), vFront.size());
        if (vBack.size() >= 3)
            *piBack = AddOwnedPolygon(iFaceId, vBack.data(), vBack.size());
    });
}

void KBspPolygonPool::AddFacePolygons(const std::set<AX_ELEMENT*>& setFace)
{
    // Walks the faces by index and not the set, whose order depends on pointer values, so the
    // polygon order is the same from run to run.
    for (int32_t i = 0; i < m_nFace; ++i) {
        if (setFace.count(m_apzFace[i]) == 0 || m_apzPolygonFace[i] == nullptr)
            continue;
        const int32_t n = m_apzPolygonFace[i]->GetPolygonCount();
        // The vertex count is -1 because the face holds the real one. The last value encodes
        // polygon k as -(k + 1), which keeps it negative even for k = 0: polygons 0 and 3 of face
        // 2 become {2, -1, -1} and {2, -1, -4}.
        for (int32_t k = 0; k < n; ++k)
            AddPolygon({i, -1, -(k + 1)});
    }
}

// Meant to run before splitting: SplitPolygon appends its pieces to the face's own list, so a
// later call would list them again beside the polygon they came from.
void KBspPolygonPool::AddAllFacePolygons()
{
    for (int32_t i = 0; i < m_nFace; ++i) {
        if (m_apzPolygonFace[i] == nullptr)
            continue;
        const int32_t n = m_apzPolygonFace[i]->GetPolygonCount();
        for (int32_t k = 0; k < n; ++k)
            AddPolygon({i, -1, -(k + 1)});
    }
}

int32_t KBspPolygonPool::GetFaceElementId(int32_t f) const
{
    int32_t iId = 0;
    if (ax_getidx(m_apzFace[f], &iId) == 0)
        return iId;
    // Without a readable id the one-based index stands in, matching the id - 1 rule in
    // AddOwnedPolygon.
    return f + 1;
}

const double* KBspPolygonPool::GetEdgePoint(int32_t e, int32_t k) const
{
    // The edges' point indices lie one after another, so the counts of all earlier edges give the
    // offset. With counts 3, 2, 4, point 1 of edge 2 is entry 5 + 1 = 6; if that entry holds 7,
    // the coordinates start at 21. Neither e nor k is checked, and the pointer is valid only while
    // the pool lives.
    int32_t c = 0;
    for (int32_t j = 0; j < e; ++j)
        c += m_aiEdgePointCount[j];
    return m_adEdgePoint + 3 * static_cast<size_t>(m_aiEdgePointIndex[c + k]);
}

int32_t KBspPolygonPool::Extract(int32_t p, KPolygon* pzPolygon) const
{
    return KXU_GUARD("KBspPolygonPool::Extract", [&] {
        ST_CHECK(pzPolygon != 0);
        ST_CHECK(p >= 0 && p < GetPolygonCount());
        // Cleared after the checks, so a bad index leaves the caller's polygon as it was, and one
        // KPolygon can be reused for many calls.
        pzPolygon->m_vPoint.clear();
        const int32_t n = GetPolygonVertexCount(p);
        for (int32_t k = 0; k < n; ++k)
            pzPolygon->m_vPoint.push_back(GetPolygonVertex(p, k));
        pzPolygon->m_iFaceId = GetPolygonFaceId(p);
        // Ids handed out are one-based, unlike the index p: polygon 0 has id 1.
        pzPolygon->m_iPolygonId = p + 1;
        return p + 1;
    });
}

KPolygon* KBspPolygonPool::CreatePolygon(int32_t p) const
{
    // The unique_ptr frees the polygon if Extract throws; after release() the caller owns it and
    // has to delete it.
    auto pz = std::make_unique<KPolygon>();
    Extract(p, pz.get());
    pz->m_bMark = false;
    return pz.release();
}

void KBspPolygonPool::SplitPolygon(double dTol, int32_t p, const KBspPlane& zPlane, int32_t* piFront,
                                   int32_t* piBack)
{
    KXU_GUARD("KBspPolygonPool::SplitPolygon", [&] {
        ST_CHECK(piFront != nullptr && piBack != nullptr);
        *piFront = *piBack = -1;
        ST_CHECK(p >= 0 && p < GetPolygonCount());
        // Copied: AddPolygon below grows m_aPolygon.
        const KBspPoolPolygon z = m_aPolygon[p];
        // A polygon with its own points is not an error here: both outputs stay -1 and the caller
        // can turn to SplitOwnedPolygon.
        if (z.iStart >= 0 || z.iFace < 0 || z.iFace >= m_nFace)
            return;
        int32_t kf = -1, kb = -1;
        // Undoes the encoding of the face polygon number: iStart -1 gives 0, -4 gives 3. The
        // pieces are appended to the same face and then listed in the pool, even when one of them
        // is empty.
        m_apzPolygonFace[z.iFace]->SplitPolygon(dTol, -z.iStart - 1, zPlane, &kf, &kb);
        *piFront = AddPolygon({z.iFace, -1, -(kf + 1)});
        *piBack = AddPolygon({z.iFace, -1, -(kb + 1)});
    });
}

// Works the normal out afresh from the vertices instead of reading m_aPolygonNormal, with the same
// limit of 1e-12 that AddPlane uses for bValid. The components are copied even if no plane was
// found, so bValid has to be checked before they are used.
KBspPolygonNormal KBspPolygonPool::CalcPolygonNormal(int32_t p) const
{
    KBspPolygonNormal z;
    KBspPlane zPlane;
    z.bValid = st_PlaneOfVertices(
        1e-12, GetPolygonVertexCount(p), [&](int32_t i) -> const KPoint3& { return GetPolygonVertex(p, i); },
        &zPlane);
    for (int k = 0; k < 3; ++k)
        z.adNormal[k] = zPlane.adNormal[k];
    return z;
}

} // namespace vuq
