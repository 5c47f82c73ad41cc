/*
 * Writes the polygon differences of two compared models to the log, as items with their points
 * followed by totals. The three distance writers share one routine driven by a constant table per
 * kind: it first sorts the attributes by side and difference group, then reads their points again
 * and writes them. The colour writer likewise gathers its results by kind, side and correspondence
 * id before it pairs source with target. Gathering first means that a bad input found in that pass
 * ends the call before anything is written. Failed steps return their own code, and exceptions
 * become AX_RKD_RC_EXCEPTION.
 */
#include "vuq_file/log/comparison/st_WritePolygonDiffAll.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetMultiPointDistanceAttrInfo.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetAttrCompResultOn1To1ElemData.h"
#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"
#include "vuq_file/log/comparison/st_OutputAttrDiff.h"
#include "vuq_file/log/comparison/st_GetComponentSourceOrTarget.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_file/log/comparison/st_WriteTagXYZ.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

#include <map>
#include <string>

using mox::KxmSmartPtr;

namespace {

using st_PointReader = int (*)(AX_ELEMENT*, int*, double*);

// One kind of polygon data: its reader, names, limit and codes.
struct st_PolyWriter {
    const char* acName;
    // Called with a null buffer it delivers just the point count; called again with a buffer it
    // fills in the coordinates. A nonzero return during sorting means that the attribute holds
    // another kind of data.
    st_PointReader pfnRead;
    // Points that make up one item. It divides the point count into items and is also the stride
    // when an item's points are picked from the buffer.
    int nPerItem;
    // Text of the exception thrown when the point count is not positive or does not divide evenly
    // into items.
    const char* acSizeCheck;
    const char* acItem;
    const char* acTotalSource;
    const char* acTotalTarget;
    // A pointer to member, because the tables are constants while the settings arrive with the
    // call; each table merely selects which limit applies.
    int32_t AX_RKD_LOG_SETTING::*pnLimit;
    // Codes: points, group, side, start tag, source point, target point,
    // end tag, source total, target total.
    int aiCode[9];
};

// The codes are picked by position, so their order must match the list in the struct. A failing
// target point takes index 5, which is 41 here and 21 for polylines.
const st_PolyWriter s_zTriangle = {"st_WritePolygonDiffAll",
                                   ax_GetMultiTriangleDistanceAttrInfo,
                                   3,
                                   "nTriPnt % 3 == 0 && nTriPnt > 0",
                                   "DiffMultiTriangle",
                                   "DiffMultiTriangleTriangleNumSource",
                                   "DiffMultiTriangleTriangleNumTarget",
                                   &AX_RKD_LOG_SETTING::nMaxTriangle,
                                   {10, 20, 30, 35, 40, 41, 50, 60, 61}};
const st_PolyWriter s_zPolyline = {"st_WritePolylineDiffAll",
                                   ax_GetMultiPolylineDistanceAttrInfo,
                                   2,
                                   "nPoint % 2 == 0 && nPoint > 0",
                                   "DiffMultiPolyline",
                                   "DiffMultiPolylineLineNumSource",
                                   "DiffMultiPolylineLineNumTarget",
                                   &AX_RKD_LOG_SETTING::nMaxLine,
                                   {6, 7, 8, 9, 11, 21, 30, 40, 50}};
const st_PolyWriter s_zPoint = {"st_WriteMultiPointDiffAll",
                                ax_GetMultiPointDistanceAttrInfo,
                                1,
                                "nPoint > 0",
                                "DiffMultiPoint",
                                "DiffMultiPointPointNumSource",
                                "DiffMultiPointPointNumTarget",
                                &AX_RKD_LOG_SETTING::nMaxPoint,
                                {10, 20, 30, 40, 50, 60, 70, 80, 90}};

// The difference group of a polygon distance group; -1 when none is stored.
bool st_GroupOf(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, int32_t* piGroup)
{
    // Only a null attribute is a failure. A missing group still returns true with -1, so such
    // attributes are gathered under group -1 and, the map being sorted, are written ahead of
    // groups 0 and up.
    if (pzAttr.IsNull())
        return false;
    if (!pzAttr->GetIntegerProperty("$rkd-comp-elem-group", piGroup))
        *piGroup = -1;
    return true;
}

int st_Write(const st_PolyWriter& zKind, const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
             const RkdElemSet& setTargetRep, const AX_RKD_LOG_SETTING* pzSetting)
{
    const char* const acName = zKind.acName;
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // Must come before the limit is read through the pointer further down; a missing setting
        // ends in the exception code.
        KXU_ASSERT(pzSetting != 0);
        // Per side (0 source, 1 target): difference group -> attributes.
        std::map<int32_t, std::vector<AX_ELEMENT*>> amapGroup[2];
        // Counted while sorting, before the limit plays any part, so the totals cover items that
        // are not written too.
        int32_t anTotal[2] = {0, 0};
        for (AX_ELEMENT* pzAttr : apzAttr) {
            int nPoint = 0;
            if (zKind.pfnRead(pzAttr, &nPoint, nullptr) != 0)
                continue; // another kind of polygon data
            // Zero needs its own test because 0 % 3 is 0 and would pass as divisible. For
            // triangles 6 points make 2 items, while 7 leave a remainder of 1 and throw.
            if (nPoint <= 0 || nPoint % zKind.nPerItem != 0)
                KXU_THROW(zKind.acSizeCheck);
            KxmSmartPtr<mox::KxmAttribute> pzKxmAttr = vuq::KelElementCast::GetQox3Attribute(pzAttr);
            int32_t iGroup = -1;
            if (!st_GroupOf(pzKxmAttr, &iGroup))
                return ax_Fail(acName, zKind.aiCode[1], "ax_GetCompElementGroupData");
            int bIsSource = 0;
            if (st_GetRkdAttrSourceOrTarget(pzKxmAttr, setSourceRep, setTargetRep, &bIsSource) != 0)
                return ax_Fail(acName, zKind.aiCode[2], "st_GetRkdAttrSourceOrTarget");
            // The flag is 1 for source, but the arrays use index 0 for source, so that the writing
            // loop starts with the source side.
            const int iSide = bIsSource != 0 ? 0 : 1;
            amapGroup[iSide][iGroup].push_back(pzAttr);
            anTotal[iSide] += nPoint / zKind.nPerItem;
        }
        const int32_t nLimit = pzSetting->*zKind.pnLimit;
        for (int iSide = 0; iSide < 2; ++iSide) {
            const char* acPoint = iSide == 0 ? "SourceLocalPoint" : "TargetLocalPoint";
            for (const auto& zGroup : amapGroup[iSide]) {
                // Restarts for each group on each side but runs on across the attributes of a
                // group. With a limit of 5 and two attributes of 4 and 3 triangles, 4 are written
                // from the first and 1 from the second.
                int32_t nWritten = 0;
                for (AX_ELEMENT* pzAttr : zGroup.second) {
                    int nPoint = 0;
                    // The attribute already passed this reader while sorting, so a nonzero return
                    // is now an error and no longer a reason to skip it.
                    if (zKind.pfnRead(pzAttr, &nPoint, nullptr) != 0 || nPoint <= 0)
                        return ax_Fail(acName, zKind.aiCode[0], "reading the points");
                    // Three coordinates per point. The widening cast comes before the
                    // multiplication, so the size is not computed in int.
                    std::vector<double> adPoint(3 * static_cast<size_t>(nPoint));
                    if (zKind.pfnRead(pzAttr, &nPoint, adPoint.data()) != 0)
                        return ax_Fail(acName, zKind.aiCode[0], "reading the points");
                    // A limit of zero or less writes no items at all, yet the totals still follow.
                    // Once the limit is reached, the remaining attributes of the group are still
                    // read, so a read failure among them is still reported.
                    for (int iItem = 0; iItem < nPoint / zKind.nPerItem && nWritten < nLimit; ++iItem) {
                        RkdOpenElement zItem(zKind.acItem);
                        if (zItem.Open({{"diffGroup", RkdFmtLd(zGroup.first)}}) != 0)
                            return ax_Fail(acName, zKind.aiCode[3], "ax_LogOpenTagOneAttr");
                        // Points lie one after another as x, y, z. For triangles, item 1 and k = 2
                        // give 3 * (3 * 1 + 2) = 15, so the last corner of the second triangle
                        // starts at adPoint[15].
                        for (int k = 0; k < zKind.nPerItem; ++k)
                            if (st_WriteTagXYZ(acPoint, &adPoint[3 * (zKind.nPerItem * iItem + k)]) != 0)
                                return ax_Fail(acName, zKind.aiCode[iSide == 0 ? 4 : 5], "st_WriteTagXYZ");
                        // Closed explicitly so that a failing end tag is returned with its own
                        // code, and before the next item is opened.
                        if (zItem.Close() != 0)
                            return ax_Fail(acName, zKind.aiCode[6], "ax_LogCloseTag");
                        ++nWritten;
                    }
                }
            }
        }
        // Both totals are written even when a side has no items, in which case the number is 0.
        if (st_RkdWriteElement(zKind.acTotalSource, {{"number", RkdFmtLd(anTotal[0])}}) != 0)
            return ax_Fail(acName, zKind.aiCode[7], "ax_LogOpenTagOneAttr");
        if (st_RkdWriteElement(zKind.acTotalTarget, {{"number", RkdFmtLd(anTotal[1])}}) != 0)
            return ax_Fail(acName, zKind.aiCode[8], "ax_LogOpenTagOneAttr");
        return 0;
    });
}

} // namespace

int st_WritePolygonDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                           const RkdElemSet& setTargetRep, const AX_RKD_LOG_SETTING* pzSetting)
{
    return st_Write(s_zTriangle, apzAttr, setSourceRep, setTargetRep, pzSetting);
}

int st_WritePolylineDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                            const RkdElemSet& setTargetRep, const AX_RKD_LOG_SETTING* pzSetting)
{
    return st_Write(s_zPolyline, apzAttr, setSourceRep, setTargetRep, pzSetting);
}

int st_WriteMultiPointDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                              const RkdElemSet& setTargetRep, const AX_RKD_LOG_SETTING* pzSetting)
{
    // With one point per item the divisibility test cannot fail, so for this kind only an empty or
    // negative count is rejected.
    return st_Write(s_zPoint, apzAttr, setSourceRep, setTargetRep, pzSetting);
}

namespace {

// Polygon element kinds of a colour result.
struct st_ColourKind {
    int iKind;
    const char* acItem;
    int nPoint;
    const char* acTotal;
};
// The entry at index k must describe kind k + 3, because the gathering loop turns a kind into an
// index by subtracting 3 and the writing loop uses that same index here.
const st_ColourKind s_azColourKind[3] = {{3, "DiffMultiTriangle", 3, "DiffColorMultiTriangleTriangleNum"},
                                         {4, "DiffMultiPolyline", 2, "DiffColorMultiPolylineLineNum"},
                                         {5, "DiffMultiPoint", 1, "DiffColorMultiPointPointNum"}};

// Room for three points of three coordinates: a triangle uses all nine values, a polyline segment
// the first six and a point the first three.
struct st_SourcePoints {
    double ad[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    int32_t iGroup = -1;
};

// The side of a comp rep: its own, else that of the first equal comp rep
// found in a set. 1 source, 0 target, -1 none.
int st_SideOf(const KxmSmartPtr<mox::KxmCompRep>& pzRep, const RkdElemSet& setSourceRep,
              const RkdElemSet& setTargetRep)
{
    // The source set is asked first, so a comp rep contained in both sets counts as source.
    auto side = [&](const KxmSmartPtr<mox::KxmCompRep>& pz) {
        const KxmSmartPtr<mox::KxmElement> pzKey(pz);
        return setSourceRep.count(pzKey) != 0 ? 1 : setTargetRep.count(pzKey) != 0 ? 0 : -1;
    };
    int iSide = side(pzRep);
    if (iSide != -1)
        return iSide;
    std::vector<KxmSmartPtr<mox::KxmCompRep>> apzEqual;
    // Reached only when the comp rep itself is in neither set. The caller has already ruled out a
    // null pzRep; null entries in the returned list are skipped.
    pzRep->GetAllEqualCompRep(&apzEqual);
    for (const KxmSmartPtr<mox::KxmCompRep>& pz : apzEqual)
        if (!pz.IsNull() && (iSide = side(pz)) != -1)
            return iSide;
    return -1;
}

} // namespace

int st_WritePolyElemAttrDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                                const RkdElemSet& setTargetRep, const RkdAsmCompPairIndex& mapCompGroup)
{
    static const char* const acName = "st_WritePolyElemAttrDiffAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // [kind index][side 0 source, 1 target]: id -> result type -> result.
        std::map<int, std::map<int, KRK_COMP_ATTR_RESULT>> amapResult[3][2];
        std::map<int, st_SourcePoints> amapSource[3];
        // Sums the counts of both sides, so a matched item is counted twice until the total is
        // halved at the end. The 64-bit type leaves room for the doubled sum.
        int64_t anSum[3] = {0, 0, 0};
        for (AX_ELEMENT* pzHandle : apzAttr) {
            KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pzHandle);
            int iCorreId = -1;
            int iKind = -1;
            KxmSmartPtr<mox::KxmElement> pzElem;
            KRK_COMP_ATTR_RESULT zResult;
            int nDiff = 0;
            double adPoint[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
            if (pzAttr.IsNull() || q3_GetPolygonAttrCompResultOn1To1ElemData(pzAttr, &iCorreId, &iKind, &pzElem,
                                                                             &zResult, &nDiff, adPoint) != 0)
                return ax_Fail(acName, 10, "q3_GetPolygonAttrCompResultOn1To1ElemData");
            // Any other result type ends the call with 30 instead of being skipped, so the maps
            // filled below hold colour results only.
            if (zResult.m_eType != KRK_ATTR_RESULT_TYPE_COLOR)
                return ax_Fail(acName, 30, "not supported attr type");
            const int iKindIndex = iKind - 3;
            // Kinds 3, 4 and 5 become indexes 0, 1 and 2. Anything else must stop here, since the
            // index goes straight into arrays of three.
            if (iKindIndex < 0 || iKindIndex > 2)
                KXU_THROW("unexpected polygon element type");
            anSum[iKindIndex] += nDiff;
            KxmSmartPtr<mox::KxmCompRep> pzRep;
            // The side and the group both depend on the comp rep that owns the element, so an
            // element without such an owner cannot be placed.
            if (pzElem.IsNull() || !pzElem->GetElementOwner().DynamicCast(pzRep))
                return ax_Fail(acName, 40, "pzRep.IsNull()");
            const int iSide = st_SideOf(pzRep, setSourceRep, setTargetRep);
            if (iSide == -1)
                return ax_Fail(acName, 50, "no side");
            // Looked up for target elements as well, so a target component missing from the index
            // also fails with 60, although only the source's group is stored.
            auto it = mapCompGroup.find(pzRep->GetOwnerComponent());
            if (it == mapCompGroup.end())
                return ax_Fail(acName, 60, "no difference group");
            if (iSide == 1) {
                // Points are kept for the source side only, as the items are written with source
                // points. If an id occurs again on this side, its later points and group replace
                // the earlier ones.
                st_SourcePoints& z = amapSource[iKindIndex][iCorreId];
                std::copy(adPoint, adPoint + 9, z.ad);
                z.iGroup = it->second;
            }
            // st_SideOf answers 1 for source, while index 0 is the source here, so the value has
            // to be swapped.
            amapResult[iKindIndex][iSide == 1 ? 0 : 1][iCorreId][zResult.m_eType] = zResult;
        }
        for (int k = 0; k < 3; ++k) {
            const st_ColourKind& zKind = s_azColourKind[k];
            // The source ids decide what is written, in ascending order. An id present only on the
            // target side produces no item, though its count is part of the sum.
            for (const auto& zId : amapResult[k][0]) {
                auto itTarget = amapResult[k][1].find(zId.first);
                // Checked before the item's start tag is written, so a missing partner does not
                // leave this item half written; items of earlier ids are already in the log.
                if (itTarget == amapResult[k][1].end())
                    return ax_Fail(acName, 70, "no target of the correspondence");
                auto itColour = zId.second.find(KRK_ATTR_RESULT_TYPE_COLOR);
                if (itColour == zId.second.end())
                    continue;
                auto itTargetColour = itTarget->second.find(KRK_ATTR_RESULT_TYPE_COLOR);
                if (itTargetColour == itTarget->second.end())
                    return ax_Fail(acName, 80, "no target colour");
                // The entry exists already, because the gathering loop fills the points in the
                // same pass that stores a source result.
                const st_SourcePoints& zPoints = amapSource[k][zId.first];
                RkdOpenElement zItem(zKind.acItem);
                if (zItem.Open({{"diffGroup", RkdFmtLd(zPoints.iGroup)}}) != 0)
                    return ax_Fail(acName, 90, "ax_LogOpenTagOneAttr");
                for (int p = 0; p < zKind.nPoint; ++p)
                    if (st_WriteTagXYZ("SourceLocalPoint", &zPoints.ad[3 * p]) != 0)
                        return ax_Fail(acName, 100 + 10 * p, "st_WriteTagXYZ");
                // Nested in the item, so it has to be closed before the item's own end tag is
                // written.
                RkdOpenElement zColour("DiffColor");
                if (zColour.Open({}) != 0)
                    return ax_Fail(acName, 130, "ax_LogOpenTag");
                // The order carries the meaning: source colour at index 0, target colour at index
                // 1.
                const KRK_COMP_ATTR_RESULT azPair[2] = {itColour->second, itTargetColour->second};
                if (st_WriteDiffColor(azPair) != 0)
                    return ax_Fail(acName, 140, "st_WriteDiffColor");
                if (zColour.Close() != 0)
                    return ax_Fail(acName, 150, "ax_LogCloseTag");
                if (zItem.Close() != 0)
                    return ax_Fail(acName, 170, "ax_LogCloseTag");
            }
        }
        for (int k = 0; k < 3; ++k)
            if (st_RkdWriteElement(s_azColourKind[k].acTotal, {{"number", RkdFmtLd(static_cast<int32_t>(anSum[k] / 2))}}) !=
                0)
                return ax_Fail(acName, 180 + 10 * k, "ax_LogOpenTagOneAttr");
        return 0;
    });
}
