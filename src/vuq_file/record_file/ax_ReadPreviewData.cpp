/*
 * Reads the preview sub-records of a body from a record file and builds the body's mesh in stages:
 * points, polygons over them, then faces made of polygons. Each later stage looks up on the body
 * the mesh that the point stage gave it, so points must come first. ax_ReadPreviewData takes a
 * whole block through one line reader; the three st_Read functions take one sub-record each with a
 * reader of their own. When skipping, the lines are still consumed but nothing is stored, so the
 * file stands at the right place for what follows.
 */
#include "vuq_file/record_file/ax_ReadPreviewData.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/st_RecordReader.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"

#include <climits>
#include <vector>

using vuq::KelRecordLineReader;

namespace {

// Logged for a missing line and also for a line with unusable numbers, so this text alone does not
// tell the two apart.
const char* const ST_FGETS = "fgets";

// The kinds here are heads without further lines in this block. ST_POLYGON_FIELDS is no kind but
// the count of numbers on a polygon line: its number, its loops and five attributes.
enum : int32_t {
    ST_KIND_TEXT = 0,
    ST_KIND_BOX = 1,
    ST_KIND_WIRE = 3,
    ST_KIND_EXTENSION = 5,
    ST_POLYGON_FIELDS = 7,
};

// Null stands for no mesh, a mesh of another type and a polygon set of another class alike; the
// callers report all three as missing mesh data.
const mox::KxmMeshNPolygonSet* st_MeshSet(const mox::KxmPolygonVolume* pzMesh)
{
    if (pzMesh == nullptr || pzMesh->GetPolygonSetType() != mox::KxmPolygonVolume::MESH_N_TYPE)
        return nullptr;
    return dynamic_cast<const mox::KxmMeshNPolygonSet*>(pzMesh->GetPolygonSet());
}

// A count line: one number, at least 0, that the rest of the file can hold
// nEach bytes at least per item of.
bool st_ReadCount(KelRecordLineReader& zIn, int64_t nEach, int32_t* pn)
{
    *pn = 0;
    // The test against the rest of the file comes before any caller reserves memory: 1000000
    // points at 8 bytes each need 8000000 bytes still to come. On false *pn may hold the refused
    // number and must not be used.
    return zIn.Next() == AX_RECORD_OK && vuq::st_ScanInts(zIn.Text(), 8, 1, pn) == 1 && *pn >= 0 &&
           zIn.CanHold(*pn, nEach);
}

// A list of numbers from 1, ten to a line, as indexes from 0. bLineForNone:
// a list of none still takes a line.
int st_ReadNumbers(KelRecordLineReader& zIn, int32_t n, bool bLineForNone, std::vector<int>* pv)
{
    std::vector<int32_t> v;
    const int iRc = vuq::st_ReadIntList(zIn, n, false, &v, bLineForNone);
    if (iRc != vuq::ST_LIST_OK)
        return iRc;
    pv->clear();
    pv->reserve(v.size());
    // 1 becomes 0 and 0 becomes -1. The lowest value is kept as it is, because taking 1 from it
    // would overflow a signed number.
    for (int32_t i : v)
        pv->push_back(i == INT32_MIN ? INT32_MIN : i - 1);
    return vuq::ST_LIST_OK;
}

int st_Points(int bSkip, _AX_BODY* pzBody, KelRecordLineReader& zIn, mox::KxmPolygonVolume** ppzMesh)
{
    static const char* const acName = "st_ReadPntPreview";
    if (bSkip == 0) {
        mox::KxmPolygonVolume* pzMesh = nullptr;
        // Points start a mesh, so one already on the body is refused with 91 before a line is
        // read.
        if (ax_GetBodyMeshN(pzBody, &pzMesh) != 0)
            return ax_Fail(acName, 11, "ax_GetBodyMeshN");
        if (pzMesh != nullptr)
            return ax_Fail(acName, 91, "MeshN already exists");
    }
    int32_t nPoint = 0;
    // Each point line holds its number and three reals.
    if (!st_ReadCount(zIn, 8, &nPoint))
        return ax_Fail(acName, 21, ST_FGETS);
    // Skipped points are passed over as whole lines; their numbers are not looked at.
    if (bSkip != 0)
        return vuq::st_SkipLines(zIn, nPoint) == vuq::ST_LIST_OK ? 0 : ax_Fail(acName, 32, ST_FGETS);
    // Widened before the multiplication: 800000000 points times 3 would not fit in 32 bits.
    std::vector<double> vdPoint(static_cast<size_t>(nPoint) * 3);
    for (int32_t i = 0; i < nPoint; ++i) {
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 32, ST_FGETS);
        int32_t iNumber = 0;
        // The point's number is read past and not kept; the points are stored in the order of
        // their lines. The position is tested only after the third real, so a failed scan must
        // travel on as null through the scans after it.
        const char* p = vuq::st_ScanIntAt(zIn.Text(), 8, &iNumber);
        for (int k = 0; k < 3; ++k)
            p = vuq::st_ScanRealAt(p, &vdPoint[static_cast<size_t>(i) * 3 + k]);
        if (p == nullptr)
            return ax_Fail(acName, 32, "the line does not hold its numbers");
    }
    // The mesh of the points alone, given to the body.
    static const int iNone = 0;
    // The data pointer of an empty vector may be null, so with no points the call gets the address
    // of this value instead.
    static const double dNone = 0.0;
    if (ax_SetMeshNFaceWithInnerLoopForBody(pzBody, nullptr, nPoint, vdPoint.empty() ? &dNone : vdPoint.data(), nullptr, nullptr, 0, &iNone,
                                            &iNone, &iNone, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr) != 0)
        return ax_Fail(acName, 13, "ax_AllocateMeshNData");
    // The call above returns only a code, so the new mesh is fetched from the body that now holds
    // it.
    if (ax_GetBodyMeshN(pzBody, ppzMesh) != 0 || *ppzMesh == nullptr)
        return ax_Fail(acName, 14, "ax_SetBodyMeshN");
    return 0;
}

int st_Facets(int bSkip, _AX_BODY* pzBody, KelRecordLineReader& zIn, mox::KxmPolygonVolume** ppzMesh)
{
    static const char* const acName = "st_ReadFacetPreview";
    mox::KxmPolygonVolume* pzMesh = nullptr;
    if (bSkip == 0) {
        if (ax_GetBodyMeshN(pzBody, &pzMesh) != 0)
            return ax_Fail(acName, 11, "ax_GetBodyMeshN");
        // Polygons need a mesh with at least one point and none of its polygons set yet. A second
        // facet sub-record for the same body therefore ends with 16 once the first has set
        // polygons.
        const mox::KxmMeshNPolygonSet* pzSet = st_MeshSet(pzMesh);
        if (pzSet == nullptr)
            return ax_Fail(acName, 12, "No mesh data exists");
        if (pzSet->GetVertexCount() <= 0)
            return ax_Fail(acName, 14, "No mesh point data exists");
        if (pzSet->GetPolygonCount() > 0)
            return ax_Fail(acName, 16, "mesh polygon data already exists");
    }
    int32_t nPolygon = 0;
    if (!st_ReadCount(zIn, 16, &nPolygon))
        return ax_Fail(acName, 21, ST_FGETS);
    // Three flat lists describe the nesting: loops per polygon, vertices per loop, and all vertex
    // indexes in a row. A polygon with an outer loop of 4 and an inner one of 3 adds 2 to vnLoop,
    // 4 and 3 to vnVertex and seven entries to viVertex.
    std::vector<int> vnLoop, vnVertex, viVertex;
    std::vector<int> avAttr[5];
    vnLoop.reserve(static_cast<size_t>(nPolygon));
    for (int32_t i = 0; i < nPolygon; ++i) {
        // Number, loops, attributes 0 to 4.
        int32_t ai[ST_POLYGON_FIELDS] = {};
        if (zIn.Next() != AX_RECORD_OK || vuq::st_ScanInts(zIn.Text(), 8, ST_POLYGON_FIELDS, ai) != ST_POLYGON_FIELDS ||
            ai[1] < 0 || !zIn.CanHold(ai[1], 4))
            return ax_Fail(acName, 41, ST_FGETS);
        vnLoop.push_back(ai[1]);
        for (int a = 0; a < 5; ++a)
            avAttr[a].push_back(ai[2 + a]);
        for (int32_t j = 0; j < ai[1]; ++j) {
            // The loop's own number, which is not kept, and its vertex count.
            int32_t aiLoop[2] = {0, 0};
            if (zIn.Next() != AX_RECORD_OK || vuq::st_ScanInts(zIn.Text(), 8, 2, aiLoop) != 2 || aiLoop[1] < 0)
                return ax_Fail(acName, 41, ST_FGETS);
            std::vector<int> vLoop;
            // A loop of no vertex still takes a vertex line.
            if (st_ReadNumbers(zIn, aiLoop[1], true, &vLoop) != vuq::ST_LIST_OK)
                return ax_Fail(acName, 44, ST_FGETS);
            // Loops that each fit can together pass the range of int. The sum is formed in size_t,
            // so it cannot wrap before it is compared.
            if (viVertex.size() + vLoop.size() > static_cast<size_t>(INT_MAX))
                return ax_Fail(acName, 33, "ax_calloc");
            vnVertex.push_back(aiLoop[1]);
            viVertex.insert(viVertex.end(), vLoop.begin(), vLoop.end());
        }
    }
    // Only here, after the last line of the sub-record, may a skipping read leave; an earlier
    // return would put the next reader in the middle of the polygons.
    if (bSkip != 0)
        return 0;
    // The polygon functions take arrays also for none.
    vnLoop.push_back(0);
    vnVertex.push_back(0);
    viVertex.push_back(0);
    // The five attribute lists get one entry per polygon, so they are empty together, and null is
    // passed for them when there are no polygons.
    if (ax_SetMeshNPolygonData(pzMesh, nPolygon, vnLoop.data(), vnVertex.data(), viVertex.data(),
                               avAttr[0].empty() ? nullptr : avAttr[0].data(),
                               avAttr[1].empty() ? nullptr : avAttr[1].data(),
                               avAttr[2].empty() ? nullptr : avAttr[2].data(),
                               avAttr[3].empty() ? nullptr : avAttr[3].data(),
                               avAttr[4].empty() ? nullptr : avAttr[4].data()) != 0)
        return ax_Fail(acName, 32, "ax_SetMeshNPolygon");
    *ppzMesh = pzMesh;
    return 0;
}

int st_Faces(int bSkip, _AX_BODY* pzBody, KelRecordLineReader& zIn, mox::KxmPolygonVolume** ppzMesh)
{
    static const char* const acName = "st_ReadFacePreview";
    mox::KxmPolygonVolume* pzMesh = nullptr;
    if (bSkip == 0) {
        if (ax_GetBodyMeshN(pzBody, &pzMesh) != 0)
            return ax_Fail(acName, 11, "ax_GetBodyMeshN");
        const mox::KxmMeshNPolygonSet* pzSet = st_MeshSet(pzMesh);
        if (pzSet == nullptr)
            return ax_Fail(acName, 12, "No mesh data exists");
        // Faces can be set once per mesh; a further face sub-record is refused with 13 when the
        // first has set some.
        if (pzSet->GetFaceCount() > 0)
            return ax_Fail(acName, 13, "mesh face data already exists");
    }
    int32_t nFace = 0;
    if (!st_ReadCount(zIn, 8, &nFace))
        return ax_Fail(acName, 21, ST_FGETS);
    std::vector<std::vector<int>> vvPolygon;
    std::vector<int> vnPolygon;
    vvPolygon.reserve(static_cast<size_t>(nFace));
    for (int32_t i = 0; i < nFace; ++i) {
        int32_t ai[2] = {0, 0};
        if (zIn.Next() != AX_RECORD_OK || vuq::st_ScanInts(zIn.Text(), 8, 2, ai) != 2 || ai[1] < 0)
            return ax_Fail(acName, 31, ST_FGETS);
        std::vector<int> v;
        // A face of no polygon has no list line, unlike a loop of no vertex, which does take one.
        // Passing true here would swallow the head of the next face.
        if (st_ReadNumbers(zIn, ai[1], false, &v) != vuq::ST_LIST_OK)
            return ax_Fail(acName, 33, ST_FGETS);
        vnPolygon.push_back(ai[1]);
        vvPolygon.push_back(std::move(v));
    }
    // A count of 0 is a success that sets nothing; the output stays null as it does when skipping.
    if (bSkip != 0 || nFace == 0)
        return 0;
    std::vector<const int*> vp;
    static const int iNone = 0;
    // These pointers lead into vvPolygon, which must not change until the call below is done. An
    // empty list is given the address of a value instead of a possibly null pointer.
    for (const std::vector<int>& v : vvPolygon)
        vp.push_back(v.empty() ? &iNone : v.data());
    if (ax_SetMeshNFaceData(pzMesh, nFace, vnPolygon.data(), vp.data()) != 0)
        return ax_Fail(acName, 24, "ax_SetMeshNFace");
    *ppzMesh = pzMesh;
    return 0;
}

// Shared entry of the three single readers: checks the arguments, clears the output and gives
// fnRead a new line reader on the file. A null body is accepted when skipping, because the readers
// do not touch it then.
template <class F>
int st_Guarded(const char* acName, _AX_BODY* pzBody, int bSkip, FILE* pzFile, mox::KxmPolygonVolume** ppzMesh,
               F&& fnRead)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr && bSkip == 0)
            return ax_Fail(acName, 1, "NULL Body pointer");
        if (pzFile == nullptr)
            return ax_Fail(acName, 2, "NULL file pointer");
        if (ppzMesh == nullptr)
            return ax_Fail(acName, 3, "NULL output pointer");
        *ppzMesh = nullptr;
        KelRecordLineReader zIn(pzFile);
        return fnRead(bSkip, pzBody, zIn, ppzMesh);
    });
}

} // namespace

// The body must have no mesh yet unless bSkip is set. iNumber has no effect on the reading.
int st_ReadPntPreview(int iNumber, _AX_BODY* pzBody, int bSkip, FILE* pzFile, mox::KxmPolygonVolume** ppzMesh)
{
    (void)iNumber;
    return st_Guarded("st_ReadPntPreview", pzBody, bSkip, pzFile, ppzMesh, st_Points);
}

// To be called after st_ReadPntPreview has given the body its points; with bSkip set neither the
// body nor that order matters.
int st_ReadFacetPreview(int iNumber, _AX_BODY* pzBody, int bSkip, FILE* pzFile, mox::KxmPolygonVolume** ppzMesh)
{
    (void)iNumber;
    return st_Guarded("st_ReadFacetPreview", pzBody, bSkip, pzFile, ppzMesh, st_Facets);
}

// Needs the mesh from st_ReadPntPreview on the body unless bSkip is set. *ppzMesh is null after a
// success with no faces.
int st_ReadFacePreview(int iNumber, _AX_BODY* pzBody, int bSkip, FILE* pzFile, mox::KxmPolygonVolume** ppzMesh)
{
    (void)iNumber;
    return st_Guarded("st_ReadFacePreview", pzBody, bSkip, pzFile, ppzMesh, st_Faces);
}

int ax_ReadPreviewData(_AX_BODY* pzBody, int bSkip, FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_ReadPreviewData";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        // Each sub-record takes a line, so a count that the remaining bytes cannot cover at 2
        // apiece is refused before the loop starts.
        if (!zIn.CanHold(nCount, 2))
            return ax_Fail(acName, 11, "a count the rest of the file cannot hold");
        // A mesh the body has already stays as it is.
        int bSkipMesh = bSkip;
        // Settled once, before the first sub-record. Asked again for each one, the mesh just made
        // from the points would look like an old mesh, and the facets and faces of the same block
        // would be skipped.
        if (bSkip == 0) {
            mox::KxmPolygonVolume* pzMesh = nullptr;
            if (ax_GetBodyMeshN(pzBody, &pzMesh) != 0)
                return ax_Fail(acName, 11, "ax_GetBodyMeshN");
            if (pzMesh != nullptr)
                bSkipMesh = 1;
        }
        for (int i = 0; i < nCount; ++i) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 11, ST_FGETS);
            // The sub-record's number, which is not used, and its kind, which picks the reader.
            int32_t ai[2] = {0, 0};
            if (vuq::st_ScanInts(zIn.Text(), 8, 2, ai) != 2)
                return ax_Fail(acName, 11, "the line does not hold its numbers");
            // Only receives what the readers hand back; the body itself holds the mesh from one
            // sub-record to the next.
            mox::KxmPolygonVolume* pzMesh = nullptr;
            switch (ai[1]) {
            case ST_KIND_TEXT:
            case ST_KIND_BOX:
            case ST_KIND_WIRE:
            case ST_KIND_EXTENSION:
                break;
            case AX_RECORD_PREVIEW_POINTS:
                // The readers are called directly, not through their guarded entries, so that all
                // share zIn. Their own codes are replaced by 22, 24 or 25 according to the kind.
                if (st_Points(bSkipMesh, pzBody, zIn, &pzMesh) != 0)
                    return ax_Fail(acName, 22, "st_ReadPntPreview");
                break;
            case AX_RECORD_PREVIEW_FACETS:
                if (st_Facets(bSkipMesh, pzBody, zIn, &pzMesh) != 0)
                    return ax_Fail(acName, 24, "st_ReadFacetPreview");
                break;
            case AX_RECORD_PREVIEW_FACES:
                if (st_Faces(bSkipMesh, pzBody, zIn, &pzMesh) != 0)
                    return ax_Fail(acName, 25, "st_ReadFacePreview");
                break;
            default:
                // An unknown kind cannot be passed over, since nothing tells how many lines belong
                // to it.
                return ax_Fail(acName, 29, "Illegal HdrCode in Body-Header");
            }
        }
        // The closing line is required even for a count of 0. If the block has more sub-records
        // than nCount, the next head stands here and the result is 51.
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 51, ST_FGETS);
        if (!vuq::st_IsGroupEnd(zIn.Text()))
            return ax_Fail(acName, 51, "the preview block does not end after its sub-records");
        return 0;
    });
}
