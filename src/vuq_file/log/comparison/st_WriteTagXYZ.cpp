/*
 * Writes points to the comparison log, one empty element per point. The edge, face and vertex
 * writers work in the same two steps: they collect the reference points into a local list and pass
 * it to st_WritePoints, which calls st_WriteTagXYZ for each point. A failed collection therefore
 * writes nothing, while a failure within the list leaves the points before it in the log.
 */
#include "vuq_file/log/comparison/st_WriteTagXYZ.h"

#include "vuq_file/log/comparison/st_AddFaceRefPntForXmlLog.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int st_WriteTagXYZ(const char* acTag, const double adPoint[3])
{
    static const char* const acName = "st_WriteTagXYZ";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        KXU_ASSERT(acTag != nullptr && adPoint != nullptr);
        // Fixed notation with six decimals: 0.001 becomes "0.001000", and differences below that
        // resolution are lost in the log.
        const RkdAttrList azAttr{{"x", RkdFmtLf(adPoint[0])}, {"y", RkdFmtLf(adPoint[1])}, {"z", RkdFmtLf(adPoint[2])}};
        if (st_RkdWriteElement(acTag, azAttr) != 0)
            return ax_Fail(acName, 11, "ax_LogOpenTagThreeAttr");
        return 0;
    });
}

namespace {

// acName is the name of the calling writer, so the failure is reported under it. Whatever code
// st_WriteTagXYZ gave, the result is 20. An empty list writes nothing and counts as success.
int st_WritePoints(const char* acName, const char* acTag, const RkdPointList& azPoint)
{
    for (const auto& ad : azPoint)
        if (st_WriteTagXYZ(acTag, ad.data()) != 0)
            return ax_Fail(acName, 20, "st_WriteTagXYZ");
    return 0;
}

} // namespace

int st_WriteEdgeRefPntToXml(const char* acTag, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_WriteEdgeRefPntToXml";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        RkdPointList azPoint;
        if (st_AddEdgeRefPntForXmlLog(pzEdge, azPoint) != 0)
            return ax_Fail(acName, 10, "st_AddEdgeRefPntForXmlLog");
        return st_WritePoints(acName, acTag, azPoint);
    });
}

int st_WriteFaceRefPntToXml(const char* acTag, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_WriteFaceRefPntToXml";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        RkdPointList azPoint;
        if (st_AddFaceRefPntForXmlLog(pzFace, azPoint) != 0)
            return ax_Fail(acName, 10, "st_AddFaceRefPntForXmlLog");
        return st_WritePoints(acName, acTag, azPoint);
    });
}

int st_WriteVertexRefPntToXml(const char* acTag, AX_ELEMENT* pzVertex)
{
    static const char* const acName = "st_WriteVertexRefPntToXml";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        RkdPointList azPoint;
        if (st_AddVertexRefPntForXmlLog(pzVertex, azPoint) != 0)
            return ax_Fail(acName, 10, "st_AddVertexRefPntForXmlLog");
        // Checked before writing, so a vertex with no point or several leaves no trace in the log.
        // Edges and faces accept a list of any length.
        if (azPoint.size() != 1)
            return ax_Fail(acName, 20, "unexpected size");
        return st_WritePoints(acName, acTag, azPoint);
    });
}
