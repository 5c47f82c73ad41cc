/*
 * Writes the topology records of a record file: points, edge relations, faces, volumes and history
 * nodes. An entry point checks the type of its element, gathers ids and flags, formats the whole
 * record into a KelRecordText and passes it to st_Write, so an error found while gathering leaves
 * nothing in the file. Apart from history nodes, the layout depends on the output version, and
 * faces have a separate formatter for version 1 and for version 2 on. Records refer to each other
 * by st_RecordId, and a negative id carries a reversed direction or, in a history node, the kind
 * of operand. The faces also read an id that the curve records leave on the UV geometry, so curves
 * have to be written before faces.
 */
#include "vuq_file/record_file/ax_WriteTopologyRecords.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"
#include "vuq_file/record_file/st_RecordGeometry.h"

#include "vuq_access/element_access/geometry_topology/st_ShellOpenClose.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <string>
#include <vector>

using vuq::KelRecordDisplay;
using vuq::st_RecordHandle;
using vuq::st_RecordId;
using vuq::st_RecordObject;

namespace {

const char* const ST_FILE_WRITING_ERROR = "file writing error";
// This text goes into the file as the name line of a volume from version 3.1 on. Changing it
// changes the output.
const char* const ST_VOLUME_NAME_UNUSED = "This record is not used now. (since QOX Ver.3.1)";

// Loop types of the element and of the file.
enum : int32_t {
    // Outer and inner are swapped between the two sides: an outer loop is 0 in the element and 1
    // in the file. The values must go through st_FileLoopType and never be copied across.
    ST_LOOP_OUTER = 0,
    ST_LOOP_INNER = 1,
    ST_LOOP_VERTEX = 2,
    ST_FILE_LOOP_OUTER = 1,
    ST_FILE_LOOP_INNER = 0,
    ST_FILE_LOOP_VERTEX = 2,
    ST_FILE_LOOP_OTHER = -1,
};

// The value starts at 0, so a switch that the call leaves untouched counts as off.
bool st_SwitchOn(int iSwitch)
{
    int iValue = 0;
    ax_GetSwitch(iSwitch, &iValue);
    return iValue != 0;
}

// Turns a failure of the write into the one return code and message that the writers here share.
int st_Write(const char* acName, FILE* pzFile, const KelRecordText& zText)
{
    if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
        return ax_Fail(acName, AX_TOPO_RC_WRITE, ST_FILE_WRITING_ERROR);
    return 0;
}

// The display values of the record with the colour mapped and the layer
// of version 3.1 on.
int st_Display(const char* acName, AX_ELEMENT* pzElement, vuq::KelRecordStyleKey eStyle,
               const AX_RECORD_VERSION& zVersion, KelRecordDisplay* pz)
{
    // The caller picks which style the record shows: points ask for the symbol, faces and volumes
    // for the line type.
    if (vuq::st_ReadRecordDisplay(pzElement, eStyle, pz) != 0)
        return ax_Fail(acName, AX_TOPO_RC_DISPLAY, "ax_GetDispAttr");
    // The colour is mapped in place, so the formatters print the file's colour id and not the
    // element's. The mapper receives the caller's name, and no second message is added here.
    if (vuq::st_MapRecordColor(acName, pz->iColorId, &pz->iColorId) != 0)
        return AX_TOPO_RC_DISPLAY;
    // The layer field stays in the line and is written as -1, so the columns after it keep their
    // places.
    if (zVersion.HidesLayer())
        pz->iLayer = -1;
    return 0;
}

// Gives -1 for a null UV curve. The face formatters treat a negative id as an error, because the
// sign is needed later for the direction.
int32_t st_EdgeId(const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc)
{
    return pzUvc.IsNull() ? -1 : st_RecordId(st_RecordHandle(pzUvc->GetEdge()));
}

// The loops of a face to write, in face order.
bool st_FaceLoops(AX_ELEMENT* pzFace, bool bWithVertexLoops, std::vector<mox::KxmSmartPtr<mox::KxmBrepLoop>>* pv)
{
    // One list entry that is not a loop fails the whole face instead of being skipped, since a
    // face with a loop missing would still look valid in the file.
    std::vector<AX_ELEMENT*> vLoop;
    if (!vuq::st_RecordList(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return false;
    pv->clear();
    for (AX_ELEMENT* p : vLoop) {
        mox::KxmSmartPtr<mox::KxmBrepLoop> pzLoop = st_RecordObject<mox::KxmBrepLoop>(p);
        if (pzLoop.IsNull())
            return false;
        // Vertex loops are dropped here, before anything is counted, so the loop count and the
        // per-loop lists of the caller stay in step.
        if (!bWithVertexLoops && pzLoop->GetLoopTypeForVuqInternalUse() == ST_LOOP_VERTEX)
            continue;
        pv->push_back(pzLoop);
    }
    return true;
}

bool st_LoopUvcs(const mox::KxmSmartPtr<mox::KxmBrepLoop>& pzLoop,
                 std::vector<mox::KxmSmartPtr<mox::KxmBrepTEdge>>* pv)
{
    // Works like st_FaceLoops: an entry of the wrong type fails the loop. The list may then be
    // partly filled, and the callers return without using it.
    std::vector<AX_ELEMENT*> vUvc;
    if (!vuq::st_RecordList(st_RecordHandle(pzLoop), AX_LIST_LOOP_UVC, &vUvc))
        return false;
    pv->clear();
    for (AX_ELEMENT* p : vUvc) {
        mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = st_RecordObject<mox::KxmBrepTEdge>(p);
        if (pzUvc.IsNull())
            return false;
        pv->push_back(pzUvc);
    }
    return true;
}

// A type outside the three known ones becomes -1 and does not fail the face.
int32_t st_FileLoopType(int32_t iType)
{
    switch (iType) {
    case ST_LOOP_OUTER:
        return ST_FILE_LOOP_OUTER;
    case ST_LOOP_INNER:
        return ST_FILE_LOOP_INNER;
    case ST_LOOP_VERTEX:
        return ST_FILE_LOOP_VERTEX;
    default:
        return ST_FILE_LOOP_OTHER;
    }
}

// A face without a trimmed surface is still written, with -1 in place of the surface id.
int32_t st_TSurId(AX_ELEMENT* pzFace)
{
    const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_RecordObject<mox::KxmBrepFace>(pzFace);
    if (pz.IsNull() || pz->GetTSurface().IsNull())
        return -1;
    return st_RecordId(st_RecordHandle(pz->GetTSurface()));
}

// Version-2 face.
int st_FormatFace2(const char* acName, int32_t iId, AX_ELEMENT* pzFace, const AX_RECORD_VERSION& zVersion,
                   KelRecordText* pzText)
{
    std::vector<mox::KxmSmartPtr<mox::KxmBrepLoop>> vLoop;
    // Vertex loops are part of the record from version 2.4 on. Versions 2.0 to 2.3 get the face
    // without them.
    if (!st_FaceLoops(pzFace, zVersion.IsAtLeast(2, 4), &vLoop))
        return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "st_GetLoopsInFace");
    const bool bUv = st_SwitchOn(AX_SW_UV_WRITE_SWITCH);
    // UV3D ids need version 2.5 and their own switch. They also need the UV switch, because the
    // loop below moves on before it looks at UV geometry when that is off.
    const bool bUv3d = zVersion.IsAtLeast(2, 5) && st_SwitchOn(AX_SW_UV3D_WRITE_SWITCH);
    // vCount and vType have one entry per loop. The other lists have one entry per UV curve,
    // running through the loops in order, so a reader splits them with vCount. The two id lists
    // stay empty when UV writing is off; the level is then 0 and they are not printed.
    std::vector<int32_t> vCount, vType, vEdge, vDirection, vUvId, vUv3dId, vBoundary;
    bool bAllDirected = true;
    bool bBoundary = false;
    int32_t iUvLevel = 0;
    for (const mox::KxmSmartPtr<mox::KxmBrepLoop>& pzLoop : vLoop) {
        std::vector<mox::KxmSmartPtr<mox::KxmBrepTEdge>> vUvc;
        if (!st_LoopUvcs(pzLoop, &vUvc))
            return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "ax_GetLoopAllUVc");
        vCount.push_back(static_cast<int32_t>(vUvc.size()));
        vType.push_back(st_FileLoopType(pzLoop->GetLoopTypeForVuqInternalUse()));
        for (const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : vUvc) {
            const int32_t iEdge = st_EdgeId(pzUvc);
            if (iEdge < 0)
                return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "ax_GetUvcEdge");
            vEdge.push_back(iEdge);
            int32_t iDirection = pzUvc->GetDirectionForVuqInternalUse();
            // A direction other than 1 or -1 is stored as 0 and clears the flag for the whole
            // face, which decides below whether edge ids are signed at all.
            if (iDirection != 1 && iDirection != -1) {
                iDirection = 0;
                bAllDirected = false;
            }
            vDirection.push_back(iDirection);
            const int32_t iBoundary = pzUvc->GetBoundaryForVuqInternalUse();
            // -1 means no boundary value. A single curve with another value brings in the whole
            // list, with -1 for the rest.
            bBoundary = bBoundary || iBoundary != -1;
            vBoundary.push_back(iBoundary);
            if (!bUv)
                continue;
            // 0 stands for a curve without the geometry. It is pushed all the same to keep both
            // lists as long as the edge list.
            int32_t iUvId = 0;
            int32_t iUv3dId = 0;
            if (pzUvc->GetGeometryStatusForVuqInternalUse() == 1) {
                iUvId = st_RecordId(st_RecordHandle(pzUvc));
                // The level tells the reader which lists follow: 0 none, 1 the UV ids, 2 the UV
                // ids and the UV3D ids. It never goes down, so one curve with UV3D geometry sets
                // it to 2 for the face.
                iUvLevel = iUvLevel < 1 ? 1 : iUvLevel;
                const mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pzUvc->GetUVGeom();
                if (bUv3d && !pzGeom.IsNull()) {
                    // The curve group left the UV3D record's id (or -1) here.
                    iUv3dId = pzGeom->GetUserValueForVuqInternalUse(0);
                    iUvLevel = 2;
                }
            }
            vUvId.push_back(iUvId);
            vUv3dId.push_back(iUv3dId);
        }
    }
    KelRecordDisplay zDisplay;
    if (const int iRc = st_Display(acName, pzFace, vuq::ST_STYLE_LINE_TYPE, zVersion, &zDisplay))
        return iRc;
    const bool bLoops = !vLoop.empty();
    // A face without loops is written as one loop of no curves: loop count 1, count list 0. The
    // loop-type flag is then 0 and the type list is left out.
    if (!bLoops)
        vCount.assign(1, 0);
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iId,
                   zDisplay.iLayer, zDisplay.iDisplay, zDisplay.iPick, zDisplay.iStyle, zDisplay.iColorId,
                   zDisplay.iTransparency);
    // The flags on this line announce the optional lists below, so both must use the same
    // conditions. For example, an outer loop of 4 curves and an inner one of 1 give 5 edges, 2
    // loops and type flag 1, then the counts 4 1 and the types 1 0.
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n",
                   st_TSurId(pzFace), static_cast<int32_t>(vEdge.size()), static_cast<int32_t>(vCount.size()),
                   bLoops ? 1 : 0, bAllDirected ? 1 : 0, iUvLevel, bBoundary ? 1 : 0);
    pzText->IntList(vCount.data(), static_cast<int64_t>(vCount.size()));
    if (bLoops)
        pzText->IntList(vType.data(), static_cast<int64_t>(vType.size()));
    // Edge 12 used backwards becomes -12. If one direction of the face is unknown, no id gets a
    // sign and the flag is 0, so a reader never mistakes a plain id for a forward one.
    if (bAllDirected)
        for (size_t i = 0; i < vEdge.size(); ++i)
            vEdge[i] *= vDirection[i];
    pzText->IntList(vEdge.data(), static_cast<int64_t>(vEdge.size()));
    if (iUvLevel >= 1)
        pzText->IntList(vUvId.data(), static_cast<int64_t>(vUvId.size()));
    if (iUvLevel == 2)
        pzText->IntList(vUv3dId.data(), static_cast<int64_t>(vUv3dId.size()));
    if (bBoundary)
        pzText->IntList(vBoundary.data(), static_cast<int64_t>(vBoundary.size()));
    return 0;
}

// Version-1 face.
int st_FormatFace1(const char* acName, int32_t iId, AX_ELEMENT* pzFace, const AX_RECORD_VERSION& zVersion,
                   KelRecordText* pzText)
{
    std::vector<mox::KxmSmartPtr<mox::KxmBrepLoop>> vLoop;
    // Version 1 has no loop types in its record, so a vertex loop could not be told from the
    // others and is left out.
    if (!st_FaceLoops(pzFace, false, &vLoop))
        return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "st_GetLoopsInFace");
    std::vector<int32_t> vCount, vEdge;
    bool bAllDirected = true;
    for (const mox::KxmSmartPtr<mox::KxmBrepLoop>& pzLoop : vLoop) {
        std::vector<mox::KxmSmartPtr<mox::KxmBrepTEdge>> vUvc;
        if (!st_LoopUvcs(pzLoop, &vUvc))
            return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "ax_GetLoopAllUVc");
        vCount.push_back(static_cast<int32_t>(vUvc.size()));
        for (const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : vUvc) {
            const int32_t iEdge = st_EdgeId(pzUvc);
            if (iEdge < 0)
                return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "ax_GetUvcEdge");
            const int32_t iDirection = pzUvc->GetDirectionForVuqInternalUse();
            bAllDirected = bAllDirected && iDirection != 0;
            // Unlike version 2, the sign is applied edge by edge even when another direction is
            // unknown. Edges 7 with -1 and 8 with 0 give -7 8 with flag 0 here, and 7 8 with flag
            // 0 in version 2.
            vEdge.push_back(iDirection != 0 ? iEdge * iDirection : iEdge);
        }
    }
    // As in version 2, a face without loops is written as one loop with 0 curves.
    if (vCount.empty())
        vCount.assign(1, 0);
    KelRecordDisplay zDisplay;
    if (const int iRc = st_Display(acName, pzFace, vuq::ST_STYLE_LINE_TYPE, zVersion, &zDisplay))
        return iRc;
    // The version-1 line ends with the colour; transparency has no field. The next line likewise
    // has no loop-type, UV or boundary flags, so no optional lists follow.
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iId,
                   zDisplay.iLayer, zDisplay.iDisplay, zDisplay.iPick, zDisplay.iStyle, zDisplay.iColorId);
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", st_TSurId(pzFace),
                   static_cast<int32_t>(vEdge.size()), static_cast<int32_t>(vCount.size()), bAllDirected ? 1 : 0);
    pzText->IntList(vCount.data(), static_cast<int64_t>(vCount.size()));
    pzText->IntList(vEdge.data(), static_cast<int64_t>(vEdge.size()));
    return 0;
}

} // namespace

int ax_wrtpnt(FILE* pzFile, int32_t iId, AX_ELEMENT* pzPoint)
{
    static const char* const acName = "ax_wrtpnt";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The typed handle is null when the element is not a point, so this one test also covers
        // an element of the wrong kind.
        const mox::KxmSmartPtr<mox::KxmBrepPoint> pz = st_RecordObject<mox::KxmBrepPoint>(pzPoint);
        if (pz.IsNull())
            return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "ax_GetPointGeometry");
        AX_RECORD_VERSION zVersion{};
        if (ax_GetRecordOutputVersion(&zVersion) != 0)
            return ax_Fail(acName, AX_TOPO_RC_VERSION, "ax_GetModelOutputNutFileVer");
        KelRecordDisplay zDisplay;
        if (const int iRc = st_Display(acName, pzPoint, vuq::ST_STYLE_SYMBOL, zVersion, &zDisplay))
            return iRc;
        // The coordinates are scaled while they are printed, and the point itself keeps its
        // values.
        const double dScale = vuq::st_RecordLengthScale();
        const double* ad = pz->GetCoord();
        // Lives until the lambda returns, so it spans the formatting and the write. Reals printed
        // with a decimal comma would not be readable in the fixed columns.
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        // The record type follows the id, which the face and volume lines do not have.
        // Transparency is not written for a point.
        zText.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iId,
                     static_cast<int32_t>(AX_RECORD_POINT), zDisplay.iLayer, zDisplay.iDisplay, zDisplay.iPick,
                     zDisplay.iStyle, zDisplay.iColorId);
        zText.Format(AX_RECORD_R25 AX_RECORD_R25 AX_RECORD_R25 "\n", ad[0] * dScale, ad[1] * dScale, ad[2] * dScale);
        return st_Write(acName, pzFile, zText);
    });
}

int ax_wrtrel(FILE* pzFile, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_wrtrel";
    return KXU_GUARD_RC(acName, 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pz = st_RecordObject<mox::KxmBrepEdge>(pzEdge);
        if (pz.IsNull())
            return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "ax_GetEdgeVertices");
        AX_RECORD_VERSION zVersion{};
        if (ax_GetRecordOutputVersion(&zVersion) != 0)
            return ax_Fail(acName, AX_TOPO_RC_VERSION, "ax_GetModelOutputNutFileVer");
        // The edge is written under its own record id, not under a number from the caller, so that
        // it matches the edge ids in the face records.
        const int32_t iEdge = st_RecordId(pzEdge);
        // A missing vertex is not an error. Its place holds -1.
        const int32_t iStart = pz->GetStartVertex().IsNull() ? -1 : st_RecordId(st_RecordHandle(pz->GetStartVertex()));
        const int32_t iEnd = pz->GetEndVertex().IsNull() ? -1 : st_RecordId(st_RecordHandle(pz->GetEndVertex()));
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        // From version 2 on, the relation is just the edge and its two vertices, because the face
        // record already lists the UV curves with their edges.
        if (zVersion.iMajor >= 2) {
            zText.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iEdge, iStart, iEnd);
            return st_Write(acName, pzFile, zText);
        }
        // Version 1: the UV curves that lie in a loop and on a trimmed surface.
        std::vector<AX_ELEMENT*> vUvc;
        if (!vuq::st_RecordList(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
            return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "ax_GetEdgeFirstUvc");
        std::vector<int32_t> vTSur, vBoundary, vUvId;
        bool bBoundary = false;
        for (AX_ELEMENT* p : vUvc) {
            const mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = st_RecordObject<mox::KxmBrepTEdge>(p);
            // A curve that fails the test is skipped and not reported. With three UV curves, one
            // of them outside a loop, the count below is 2.
            if (pzUvc.IsNull() || pzUvc->GetLoop().IsNull() || pzUvc->GetTSurface().IsNull())
                continue;
            // The three lists grow together, after the test above, so entry i of each belongs to
            // the same curve.
            vTSur.push_back(st_RecordId(st_RecordHandle(pzUvc->GetTSurface())));
            vBoundary.push_back(pzUvc->GetBoundaryForVuqInternalUse());
            // As in the faces, -1 means no boundary value, and one other value is enough to write
            // the list.
            bBoundary = bBoundary || vBoundary.back() != -1;
            vUvId.push_back(st_RecordId(p));
        }
        const bool bAny = !vTSur.empty();
        const bool bUvIds = bAny && st_SwitchOn(AX_SW_UV_WRITE_SWITCH);
        // The count and the two flags say which lists follow. They repeat the conditions of the
        // list calls below and must change with them.
        zText.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iEdge, iStart,
                     iEnd, static_cast<int32_t>(vTSur.size()), bAny && bBoundary ? 1 : 0, bUvIds ? 1 : 0);
        zText.IntList(vTSur.data(), static_cast<int64_t>(vTSur.size()));
        if (bAny && bBoundary)
            zText.IntList(vBoundary.data(), static_cast<int64_t>(vBoundary.size()));
        if (bUvIds)
            zText.IntList(vUvId.data(), static_cast<int64_t>(vUvId.size()));
        return st_Write(acName, pzFile, zText);
    });
}

int ax_wrtfac(FILE* pzFile, int32_t iId, AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_wrtfac";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Checked before the version is read, so both formatters can rely on a real face.
        if (st_RecordObject<mox::KxmBrepFace>(pzFace).IsNull())
            return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "NULL Pointer");
        AX_RECORD_VERSION zVersion{};
        if (ax_GetRecordOutputVersion(&zVersion) != 0)
            return ax_Fail(acName, AX_TOPO_RC_VERSION, "ax_GetModelOutputNutFileVer");
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        // Both formatters fill a local text. When one fails, the text is dropped and the file
        // stays untouched.
        const int iRc = zVersion.iMajor >= 2 ? st_FormatFace2(acName, iId, pzFace, zVersion, &zText)
                                             : st_FormatFace1(acName, iId, pzFace, zVersion, &zText);
        if (iRc != 0)
            return iRc;
        return st_Write(acName, pzFile, zText);
    });
}

int ax_wrtvol(FILE* pzFile, int32_t iId, AX_ELEMENT* pzVolume)
{
    static const char* const acName = "ax_wrtvol";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (st_RecordObject<mox::KxmBrepVolume>(pzVolume).IsNull())
            return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "NULL Pointer");
        AX_RECORD_VERSION zVersion{};
        if (ax_GetRecordOutputVersion(&zVersion) != 0)
            return ax_Fail(acName, AX_TOPO_RC_VERSION, "ax_GetModelOutputNutFileVer");
        std::vector<AX_ELEMENT*> vShell;
        if (!vuq::st_RecordList(pzVolume, AX_LIST_VOLUME_SHELL, &vShell))
            return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "ax_GetVolFirstShell");
        // vCount has one entry per shell that is written, and vFace holds the faces of those
        // shells one after the other.
        std::vector<int32_t> vCount, vFace;
        bool bAllDirected = true;
        // Starts as closed and can only get worse, so a volume without a filled shell is written
        // as closed.
        int32_t iClosed = 1;
        for (AX_ELEMENT* pzShell : vShell) {
            std::vector<AX_ELEMENT*> vTFace;
            const mox::KxmSmartPtr<mox::KxmBrepShell> pz = st_RecordObject<mox::KxmBrepShell>(pzShell);
            if (pz.IsNull() || !vuq::st_RecordList(pzShell, AX_LIST_SHELL_TFACE, &vTFace))
                return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "ax_GetShellFirstTFace");
            // An empty shell is left out completely: it adds no count, and its open or closed
            // state has no effect on the volume.
            if (vTFace.empty())
                continue;
            vCount.push_back(static_cast<int32_t>(vTFace.size()));
            for (AX_ELEMENT* pzTFace : vTFace) {
                const mox::KxmSmartPtr<mox::KxmBrepTFace> pzUse = st_RecordObject<mox::KxmBrepTFace>(pzTFace);
                if (pzUse.IsNull() || pzUse->GetFace().IsNull())
                    return ax_Fail(acName, AX_TOPO_RC_ELEMENT, "ax_GetTFaceFace");
                const int32_t iFace = st_RecordId(st_RecordHandle(pzUse->GetFace()));
                const int32_t iDirection = pzUse->GetDirectionForVuqInternalUse();
                bAllDirected = bAllDirected && iDirection != 0;
                // The sign marks the side on which the shell uses the face: face 9 used backwards
                // is -9. A face of direction 0 keeps a plain id and clears the flag, while its
                // neighbours keep their signs.
                vFace.push_back(iDirection != 0 ? iFace * iDirection : iFace);
            }
            const int32_t iState = st_shell::InterfaceOpenClose(pz->GetOpenCloseForVuqInternalUse());
            // -1 wins over the other states and stays, and 0 replaces only 1. Shells with 1, 0,
            // -1, 0 therefore give -1, and 1, 0, 1 give 0, whatever their order.
            if (iState == -1)
                iClosed = -1;
            else if (iState == 0 && iClosed == 1)
                iClosed = 0;
        }
        KelRecordDisplay zDisplay;
        if (const int iRc = st_Display(acName, pzVolume, vuq::ST_STYLE_LINE_TYPE, zVersion, &zDisplay))
            return iRc;
        const double dScale = vuq::st_RecordLengthScale();
        // Both tolerances are lengths and take the same scale as the coordinates of the points.
        const double dCoinc = vuq::st_RecordRealProperty(pzVolume, "$CoincTol", -1.0) * dScale;
        const double dMinLen = vuq::st_RecordRealProperty(pzVolume, "$MinCurveLen", -1.0) * dScale;
        std::string strName = ST_VOLUME_NAME_UNUSED;
        // Versions before 3.1 carry the stored name. Later ones keep the line with the fixed text,
        // so the number of lines in the record does not change.
        if (!zVersion.IsAtLeast(3, 1)) {
            std::string strStored;
            vuq::st_RecordTextProperty(pzVolume, "$Name", &strStored);
            strName = ax_RecordAcpText(strStored.c_str());
            // The converted name is tested, since that is what gets written. A line break in it
            // would add a line and shift the counts and lists behind it. The test comes before any
            // formatting, so a refused name leaves no part of the volume.
            if (!ax_IsRecordLineText(strName.c_str()))
                return ax_Fail(acName, AX_TOPO_RC_TEXT, "the volume name holds a line break");
        }
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        // Version 2 adds the transparency at the end of the line. The style is read with the other
        // display values, but neither form has a field for it.
        if (zVersion.iMajor >= 2)
            zText.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n",
                         iId, zDisplay.iLayer, zDisplay.iDisplay, zDisplay.iPick, zDisplay.iColorId, iClosed,
                         zDisplay.iTransparency);
        else
            zText.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iId,
                         zDisplay.iLayer, zDisplay.iDisplay, zDisplay.iPick, zDisplay.iColorId, iClosed);
        zText.Format(AX_RECORD_R16 AX_RECORD_R16 "\n", dCoinc, dMinLen);
        zText.Line(strName.c_str());
        // The face total comes before the shell count, and the lists follow the other way round:
        // counts per shell, then faces. Shells of 6 and 4 faces give 10 2, then 6 4, then ten ids.
        zText.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", static_cast<int32_t>(vFace.size()),
                     static_cast<int32_t>(vCount.size()), bAllDirected ? 1 : 0);
        zText.IntList(vCount.data(), static_cast<int64_t>(vCount.size()));
        zText.IntList(vFace.data(), static_cast<int64_t>(vFace.size()));
        return st_Write(acName, pzFile, zText);
    });
}

int ax_wrthst(FILE* pzFile, int32_t iIndex, AX_ELEMENT* pzHistory)
{
    static const char* const acName = "ax_wrthst";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The type has to be checked first, because the cast below is valid for a history element
        // and nothing else.
        if (pzHistory == nullptr || pzHistory->m_eTypeSelf != AX_TYPE_HISTORY)
            return ax_Fail(acName, 1, "NULL Pointer");
        const _AX_HISTORY* pz = reinterpret_cast<const _AX_HISTORY*>(pzHistory);
        // 0 stands for an operand that is not there, so a node with one operand keeps both
        // columns.
        int32_t aiOperand[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzOperand = pz->apzOperand[i];
            if (pzOperand == nullptr)
                continue;
            const int32_t iOperand = st_RecordId(pzOperand);
            // The sign tells the reader where to look: a negative id is another history node, a
            // positive one some other element. A node that combines history 5 with element 3 is
            // written with -5 and 3.
            aiOperand[i] = pzOperand->m_eTypeSelf == AX_TYPE_HISTORY ? -iOperand : iOperand;
        }
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        // The first field is the index passed by the caller, while operands are written by record
        // id. The caller has to number the nodes so that the two agree.
        zText.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iIndex, pz->iHistoryType, aiOperand[0],
                     aiOperand[1]);
        return st_Write(acName, pzFile, zText);
    });
}
