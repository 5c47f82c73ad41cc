/*
 * Reads record groups from a text file into the current body: surfaces, the uses and vertices of
 * edges, and volumes with their shells. Each reader gets the record count from its caller, checks
 * it against the rest of the file, takes the records line by line and finally demands the closing
 * line. Later groups name edges, trimmed surfaces and faces by id, so those elements must be made
 * before. A reader with bSkip set still consumes its lines, which leaves the file at the next
 * group. The history and primitive readers accept only an empty group.
 */
#include "vuq_file/ax_inssrf.h"

#include "vuq_file/ap_Read1Surface.h"
#include "vuq_file/ax_RecordLayout.h"
#include "vuq_file/ax_rednut.h"
#include "vuq_file/st_RecordCurveRead.h"
#include "vuq_file/st_RecordElementWrite.h"
#include "vuq_file/st_RecordTopologyRead.h"

#include "vuq_access/ax_ElementType.h"
#include "vuq_element/ax_AddTopology.h"
#include "vuq_element/ax_AttachVertexToEdge.h"
#include "vuq_element/ax_SearchElementById.h"
#include "vuq_element/ax_cksrid.h"
#include "vuq_env/ax_SwitchId.h"
#include "vuq_env/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstring>
#include <string>
#include <vector>

using vuq::KelRecordLineReader;

namespace {

const char* const ST_FGETS = "fgets";
const char* const ST_NUMBERS = "the line does not hold its numbers";
const char* const ST_COUNT = "a count the rest of the file cannot hold";

enum : int {
    ST_RC_LINE = 1,
    ST_RC_COUNT = 3,
    ST_VOLUME_HEAD_FIELDS = 7,
    ST_NAME_LENGTH = 79,
};

const char* st_ListText(int iList)
{
    // Call it only with a failure: a status other than the two named here, even ST_LIST_OK, gives
    // the text about the numbers.
    return iList == vuq::ST_LIST_MISSING ? ST_FGETS : iList == vuq::ST_LIST_COUNT ? ST_COUNT : ST_NUMBERS;
}

// The closing line: read, and the group end.
int st_ReadGroupEnd(const char* acName, int iCode, KelRecordLineReader& zIn)
{
    // A missing line and a wrong line return the same caller's code; only the text tells them
    // apart.
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, iCode, ST_FGETS);
    if (!vuq::st_IsGroupEnd(zIn.Text()))
        return ax_Fail(acName, iCode, "the group does not end after its records");
    return 0;
}

void st_ShowSurfaceCounts(int nCount, const AX_SURFACE_READ_COUNT& z)
{
    vuq::st_ShowCountMessage(103, nCount);
    // Pairs of message number and count. Counts of 0 are left out below, while message 103 with
    // the group's total is shown even for 0.
    const std::pair<int, int64_t> azMessage[] = {
        {123, z.n401},           {124, z.an401Type[1]},   {132, z.an401Type[9]},   {125, z.an401Type[2]},
        {126, z.an401Type[3]},   {127, z.an401Type[4]},   {128, z.an401Type[5]},   {129, z.an401Type[6]},
        {130, z.an401Type[7]},   {131, z.an401Type[8]},   {133, z.n402},           {134, z.anRevolution[0]},
        {135, z.anRevolution[1]}, {136, z.anRevolution[2]}, {137, z.anRevolution[3]}, {138, z.anRevolution[4]},
        {139, z.n408}};
    for (const auto& zMessage : azMessage)
        if (zMessage.second != 0)
            vuq::st_ShowCountMessage(zMessage.first, zMessage.second);
}

} // namespace

int ax_inssrf(int bSkip, FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_inssrf";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        // Comes before the table is allocated, so a huge count in a damaged file is refused before
        // memory is set aside for it.
        if (!zIn.CanHold(nCount, 4))
            return ax_Fail(acName, ST_RC_COUNT, ST_COUNT);
        AX_SURFACE_READ_COUNT zCounts{};
        if (bSkip == 0)
            ax_AllocateRednutElementTable(AX_REDNUT_TABLE_SURFACE, nCount);
        double adTol[3] = {0.0, 0.0, 0.0};
        vuq::st_ReadTolerances(adTol);
        for (int i = 0; i < nCount; ++i) {
            AX_ELEMENT* pzTSur = nullptr;
            // Also called when skipping, because the lines of each surface must be taken from the
            // file before the closing line can be found. The tolerances are fetched once and serve
            // all surfaces.
            const int iRc = vuq::st_Read1Surface(bSkip, zIn, adTol, &pzTSur, &zCounts);
            if (iRc != 0)
                return ax_Fail(acName, iRc, "ap_Read1Surface");
            // The slot is the position of the record in the group, not the id of the surface.
            if (bSkip == 0)
                ax_SetRednutElement(AX_REDNUT_TABLE_SURFACE, i, pzTSur);
        }
        if (const int iRc = st_ReadGroupEnd(acName, 1, zIn))
            return iRc;
        if (ax_GetDebugLevel() != 0)
            st_ShowSurfaceCounts(nCount, zCounts);
        return 0;
    });
}

int ax_insrel(FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_insrel";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        if (!zIn.CanHold(nCount, 2))
            return ax_Fail(acName, ST_RC_COUNT, ST_COUNT);
        int iSwitch51 = 0;
        ax_GetSwitch(AX_SW_NO_PRT_BND_CHK_ORG, &iSwitch51);
        for (int iRecord = 0; iRecord < nCount; ++iRecord) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, ST_RC_LINE, ST_FGETS);
            // Edge, start and end vertex, uses, flags present, ids present.
            int32_t ai[6] = {};
            // The last two numbers may be left out. They then stay 0, which means that neither a
            // boundary list nor an id list follows.
            if (vuq::st_ScanInts(zIn.Text(), 8, 6, ai) < 4)
                return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
            const int32_t iEdge = ai[0];
            // Vertices are attached only when both ids are positive. A failure is just a warning,
            // as the lists of this record must still be read.
            if (ai[1] > 0 && ai[2] > 0) {
                const int iRc = ax_ategvx(iEdge, ai[1], ai[2]);
                if (iRc != 0)
                    ax_Warn(acName, iRc, "ax_ategvx");
            }
            const int32_t n = ai[3];
            if (n == 0)
                continue;
            std::vector<int32_t> vTSur, vBoundary, vUvId;
            // Up to three lists of n numbers follow in fixed order: trimmed surfaces, boundaries,
            // uv curve ids. A list that its flag announces must be consumed here, or its lines
            // would be taken for the next record.
            int iRc = vuq::st_ReadIntList(zIn, n, false, &vTSur);
            if (iRc == vuq::ST_LIST_OK && ai[4] == 1)
                iRc = vuq::st_ReadIntList(zIn, n, false, &vBoundary);
            if (iRc == vuq::ST_LIST_OK && ai[5] == 1)
                iRc = vuq::st_ReadIntList(zIn, n, false, &vUvId);
            if (iRc != vuq::ST_LIST_OK)
                return ax_Fail(acName, iRc == vuq::ST_LIST_COUNT ? ST_RC_COUNT : ST_RC_LINE, st_ListText(iRc));
            // A list that was left out is filled with -1, so the loop below can index all three
            // alike.
            if (vBoundary.empty())
                vBoundary.assign(static_cast<size_t>(n), -1);
            if (vUvId.empty())
                vUvId.assign(static_cast<size_t>(n), -1);
            std::vector<AX_ELEMENT*> vUvc(static_cast<size_t>(n), nullptr);
            for (int32_t i = 0; i < n; ++i) {
                int32_t iBoundary = vBoundary[static_cast<size_t>(i)];
                // With the switch at 1, boundaries 1 to 4 become 11 to 14, for example 3 becomes
                // 13. Other values, also the -1 of a missing list, stay as they are.
                if (iSwitch51 == 1 && iBoundary >= 1 && iBoundary <= 4)
                    iBoundary += 10;
                // Unlike a failed vertex, a failed use ends the whole group.
                if ((iRc = vuq::st_AddReadUvc(acName, vTSur[static_cast<size_t>(i)], iEdge,
                                              vUvId[static_cast<size_t>(i)], 0, iBoundary,
                                              &vUvc[static_cast<size_t>(i)])) != 0)
                    return ax_Fail(acName, iRc, "ax_adduvc");
                // Two uses on one trimmed surface are the sides of a seam.
                for (int32_t j = 0; j < i; ++j) {
                    // Compares with the earlier uses of this edge only. For surfaces 7, 9, 7 the
                    // third use finds the first, and both get 1, while the use on 9 keeps its
                    // value.
                    if (vTSur[static_cast<size_t>(j)] != vTSur[static_cast<size_t>(i)])
                        continue;
                    ax_setidx(vUvc[static_cast<size_t>(i)], 1);
                    ax_setidx(vUvc[static_cast<size_t>(j)], 1);
                }
            }
        }
        if (const int iRc = st_ReadGroupEnd(acName, ST_RC_LINE, zIn))
            return iRc;
        if (ax_GetDebugLevel() != 0)
            vuq::st_ShowCountMessage(104, nCount);
        return 0;
    });
}

int ax_insrel2(int bSkip, FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_insrel2";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        if (!zIn.CanHold(nCount, 6))
            return ax_Fail(acName, ST_RC_COUNT, ST_COUNT);
        for (int i = 0; i < nCount; ++i) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, ST_RC_LINE, ST_FGETS);
            // The line has been taken already, so skipping keeps the place in the file; its
            // numbers are not checked then.
            if (bSkip != 0)
                continue;
            int32_t ai[3] = {};
            if (vuq::st_ScanInts(zIn.Text(), 8, 3, ai) != 3)
                return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
            if (ai[1] > 0 && ai[2] > 0) {
                const int iRc = ax_ategvx(ai[0], ai[1], ai[2]);
                // The edge stays without its vertices and reading goes on. The warning carries a
                // fixed 2, where ax_insrel passes on the code of the call.
                if (iRc != 0)
                    ax_Warn(acName, 2, "ax_ategvx");
            }
        }
        return st_ReadGroupEnd(acName, 4, zIn);
    });
}

int ax_insvol(int bSkip, FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_insvol";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        if (!zIn.CanHold(nCount, 8))
            return ax_Fail(acName, ST_RC_COUNT, ST_COUNT);
        bool bHideLayer = false;
        int iRc = vuq::st_InputHidesLayer(&bHideLayer);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetModelInputNutFileVer");
        _AX_BODY* pzBody = nullptr;
        ax_GetCurrentBody(&pzBody);
        // Counts through the whole group and does not restart per volume: two shells in the first
        // volume and one in the second get the ids 1, 2 and 3.
        int32_t iShellId = 1;
        for (int iRecord = 0; iRecord < nCount; ++iRecord) {
            // Id, layer, display, pick, colour, closed state, transparency.
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, ST_RC_LINE, ST_FGETS);
            int32_t ai[ST_VOLUME_HEAD_FIELDS] = {};
            const int nHead = vuq::st_ScanInts(zIn.Text(), 8, ST_VOLUME_HEAD_FIELDS, ai);
            // Six numbers are enough, since the transparency may be left out.
            if (nHead < ST_VOLUME_HEAD_FIELDS - 1)
                return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
            // A missing transparency and one outside 0 to 100 both become 0, so 150 is read as 0
            // and not as 100.
            int32_t iTransparency = nHead < ST_VOLUME_HEAD_FIELDS ? 0 : ai[6];
            if (iTransparency < 0 || iTransparency > 100)
                iTransparency = 0;
            if (bHideLayer)
                ai[1] = -1;
            // Replaces the colour id in ai[4], which is passed to ax_addvol2 further down.
            if ((iRc = vuq::st_ReadRecordColor(&ai[4])) != 0)
                return ax_Fail(acName, iRc, "ax_GetModifiedColorId");
            double adTol[2] = {0.0, 0.0};
            if ((iRc = vuq::st_ReadReals(zIn, 2, adTol)) != vuq::ST_LIST_OK)
                return ax_Fail(acName, ST_RC_LINE, st_ListText(iRc));
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, ST_RC_LINE, ST_FGETS);
            // The cut works in place on a C string, so the line is copied into a writable buffer
            // with its own closing zero.
            std::vector<char> vcName(zIn.Line().begin(), zIn.Line().end());
            vcName.push_back('\0');
            if ((iRc = ax_StrRightCut(ST_NAME_LENGTH, vcName.data())) != 0)
                return ax_Fail(acName, iRc, "ax_StrRightCut");
            // Face uses, shells, direction flag (1 when left out).
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, ST_RC_LINE, ST_FGETS);
            // The preset 1 survives when the line holds only two numbers; the signs of the face
            // ids then give the directions.
            int32_t aiUse[3] = {0, 0, 1};
            if (vuq::st_ScanInts(zIn.Text(), 8, 3, aiUse) < 2)
                return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
            const int32_t nUse = aiUse[0];
            const int32_t nShell = aiUse[1];
            if (nShell < 0 || nUse < 0)
                return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
            // The lines above are read even when skipping, because only these two counts tell how
            // many list lines follow. With both at 0 there are still two lines to skip.
            if (bSkip != 0) {
                // One line of each list also for a count of 0.
                const int64_t nLines = std::max<int64_t>(1, vuq::st_IntListLines(nShell)) +
                                       std::max<int64_t>(1, vuq::st_IntListLines(nUse));
                if ((iRc = vuq::st_SkipLines(zIn, nLines)) != vuq::ST_LIST_OK)
                    return ax_Fail(acName, iRc == vuq::ST_LIST_COUNT ? ST_RC_COUNT : ST_RC_LINE, st_ListText(iRc));
                continue;
            }
            // vShellSize holds the number of face uses of each shell; vFace holds the signed face
            // ids of all shells in one run.
            std::vector<int32_t> vShellSize, vFace;
            iRc = vuq::st_ReadIntList(zIn, nShell, false, &vShellSize, true);
            if (iRc == vuq::ST_LIST_OK)
                iRc = vuq::st_ReadIntList(zIn, nUse, false, &vFace, true);
            if (iRc != vuq::ST_LIST_OK)
                return ax_Fail(acName, iRc == vuq::ST_LIST_COUNT ? ST_RC_COUNT : ST_RC_LINE, st_ListText(iRc));
            // Summed in 64 bits, because sizes that each fit 32 bits can overflow together.
            // Negative sizes are refused, as they could hide an excess in the sum.
            int64_t nSum = 0;
            for (int32_t nSize : vShellSize) {
                if (nSize < 0)
                    return ax_Fail(acName, ST_RC_LINE, vuq::ST_SIZES_DO_NOT_ADD_UP);
                nSum += nSize;
            }
            // This bound keeps iFace inside vFace in the loops below. With 6 uses, shells of 4 and
            // 3 are refused; a sum below 6 passes and the remaining uses are not looked at.
            if (nSum > nUse)
                return ax_Fail(acName, ST_RC_LINE, vuq::ST_SIZES_DO_NOT_ADD_UP);
            AX_ELEMENT* pzVolume = nullptr;
            if ((iRc = ax_addvol2(pzBody, ai[0], ai[1], ai[2], ai[3], ai[4], adTol[0], adTol[1], vcName.data(),
                                  &pzVolume)) != 0)
                return ax_Fail(acName, iRc, "ax_addvol2");
            // A volume of the id that the body has already takes the shells.
            if (pzVolume == nullptr && ax_ckvlid(ai[0], &pzVolume) != 0)
                pzVolume = nullptr;
            // A transparency of 0 is not written, so a volume that the body had already keeps the
            // one it has.
            if (pzVolume != nullptr && iTransparency != 0 &&
                (iRc = vuq::st_SetRecordTransparency(pzVolume, iTransparency)) != 0)
                return ax_Fail(acName, iRc, "ax_SetVolDispAttr");
            // Runs on from shell to shell: with sizes 2 and 3 the first shell takes entries 0 and
            // 1, the second 2 to 4.
            size_t iFace = 0;
            for (int32_t nSize : vShellSize) {
                AX_ELEMENT* pzShell = nullptr;
                if ((iRc = ax_addshl2(pzVolume, iShellId++, ai[5], &pzShell)) != 0)
                    return ax_Fail(acName, iRc, "ax_addshl2");
                for (int32_t k = 0; k < nSize; ++k, ++iFace) {
                    const int32_t iFaceId = vFace[iFace];
                    // With the flag at 1 the sign of the id gives the direction: -12 is face 12
                    // with -1, and 12 is the same face with 1. With another flag the direction is
                    // 0 and the sign has no effect.
                    const int32_t iDirection = aiUse[2] == 1 ? (iFaceId < 1 ? -1 : 1) : 0;
                    AX_ELEMENT* pzFace = nullptr;
                    const int32_t iAbs = iFaceId < 0 ? -iFaceId : iFaceId;
                    if (iFaceId == INT32_MIN || ax_cmoxid(iAbs, &pzFace) != 0 || pzFace == nullptr) {
                        // A face that is not found costs only this use; the loop header still
                        // advances iFace, so the following uses stay matched to their shells.
                        ax_Warn(acName, 2, "ax_atshfc");
                        continue;
                    }
                    if (ax_addtfc(pzFace, pzShell, iDirection, nullptr) != 0)
                        ax_Warn(acName, 3, "ax_atshfc");
                }
            }
        }
        if (const int iRc2 = st_ReadGroupEnd(acName, ST_RC_LINE, zIn))
            return iRc2;
        if (ax_GetDebugLevel() != 0)
            vuq::st_ShowCountMessage(106, nCount);
        return 0;
    });
}

int ax_inshst(FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_inshst";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        if (nCount < 0 || !zIn.CanHold(nCount, 8))
            return ax_Fail(acName, ST_RC_LINE, ST_COUNT);
        // An empty group has no record head, but its closing line must still be read.
        if (nCount == 0)
            return st_ReadGroupEnd(acName, ST_RC_LINE, zIn);
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, ST_RC_LINE, ST_FGETS);
        int32_t ai[4] = {};
        // The first head is checked before the refusal, so a damaged group reports 1 and a
        // well-formed one 3.
        if (vuq::st_ScanInts(zIn.Text(), 8, 4, ai) != 4)
            return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
        // Refused rather than read and dropped: the histories would be lost.
        return ax_Fail(acName, 3, "ax_addhst: history creation is not available");
    });
}

int ax_insprm(FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_insprm";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        // The codes follow the stages: 2 for the count or the id line, 3 for the kind line, 4 for
        // an unknown kind, 5 for the end of an empty group and 6 for a known kind.
        if (nCount < 0 || !zIn.CanHold(nCount, 8))
            return ax_Fail(acName, 2, ST_COUNT);
        if (nCount == 0)
            return st_ReadGroupEnd(acName, 5, zIn);
        int32_t iId = 0;
        if (zIn.Next() != AX_RECORD_OK || vuq::st_ScanInts(zIn.Text(), 8, 1, &iId) != 1)
            return ax_Fail(acName, 2, ST_FGETS);
        int32_t aiKind[2] = {0, 0};
        if (zIn.Next() != AX_RECORD_OK || vuq::st_ScanInts(zIn.Text(), 8, 2, aiKind) != 2)
            return ax_Fail(acName, 3, ST_FGETS);
        const int32_t iKind = aiKind[0];
        // Kind 820 lies in neither range. A known kind such as 805 is refused as well, but with 6
        // instead of 4, so the caller can tell the two apart.
        const bool bKnown = (iKind >= 802 && iKind <= 819) || (iKind >= 821 && iKind <= 823) ||
                            iKind == AX_RECORD_PRIMITIVE_DUMMY;
        if (!bKnown) {
            // Ending the group here would leave the rest of it unread.
            char acText[48];
            // The longest text, with -2147483648, has 31 characters and fits the buffer.
            std::snprintf(acText, sizeof(acText), "elcd(%" PRId32 ") not supported", iKind);
            return ax_Fail(acName, 4, acText);
        }
        return ax_Fail(acName, 6, "primitive creation is not available");
    });
}
