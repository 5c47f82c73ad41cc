/*
 * Reads groups of records from an open model file and builds model elements from them: surfaces,
 * edge relations, volumes with their shells and faces, histories and primitives. Each group
 * function first tests the record count against what is left of the file, then reads the records
 * in file order and finally demands the line that closes the group. Records refer to other
 * elements by id, so what a record names has to exist before the record is read. A line that
 * cannot be read or parsed ends the group with a nonzero code, while elements already added stay
 * in place. Several failures that concern only one element are just warned about, and reading goes
 * on.
 */
#include "vuq_file/record_file/ax_inssrf.h"

#include "vuq_file/record_file/ap_Read1Surface.h"
#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_file/record_file/st_RecordCurveRead.h"
#include "vuq_file/log/processing/st_RecordElementWrite.h"
#include "vuq_file/entry_point/st_RecordTopologyRead.h"

#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/ax_cksrid.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreatePrmPlane.h"
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"
#include "vuq_file/record_file/ax_wrtprm.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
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

// These texts go to ax_Fail as the reason for a failure. ST_FGETS stands for a line that could not
// be read, the other two for a line or count that was read but cannot be used.
const char* const ST_FGETS = "fgets";
const char* const ST_NUMBERS = "the line does not hold its numbers";
const char* const ST_COUNT = "a count the rest of the file cannot hold";

// The two ST_RC codes are shared by several group functions but not by all of them: ax_inshst
// returns ST_RC_LINE for a bad count, and ax_insprm uses literal codes. ST_VOLUME_HEAD_FIELDS
// counts the transparency, which a volume's first line may leave out.
enum : int {
    ST_RC_LINE = 1,
    ST_RC_COUNT = 3,
    ST_VOLUME_HEAD_FIELDS = 7,
    ST_NAME_LENGTH = 79,
};

// Turns a result of the list readers into a message. Any value other than the missing line and the
// bad count falls through to ST_NUMBERS, so call it only after a failure: it would give that text
// for ST_LIST_OK too.
const char* st_ListText(int iList)
{
    return iList == vuq::ST_LIST_MISSING ? ST_FGETS : iList == vuq::ST_LIST_COUNT ? ST_COUNT : ST_NUMBERS;
}

// The closing line: read, and the group end.
int st_ReadGroupEnd(const char* acName, int iCode, KelRecordLineReader& zIn)
{
    // A missing line and a wrong line both return the caller's iCode, so only the text tells them
    // apart. The callers pass different codes here, for example 1 for surfaces, 4 for ax_insrel2
    // and 5 for primitives.
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, iCode, ST_FGETS);
    // This also catches a count that is too small: with 3 announced and 4 records present, the
    // fourth record's first line arrives here and the group fails, although three records were
    // already processed.
    if (!vuq::st_IsGroupEnd(zIn.Text()))
        return ax_Fail(acName, iCode, "the group does not end after its records");
    return 0;
}

// Shows the number of records first, even when it is 0, and then the finer counts, of which those
// that are 0 are left out.
void st_ShowSurfaceCounts(int nCount, const AX_SURFACE_READ_COUNT& z)
{
    vuq::st_ShowCountMessage(103, nCount);
    // Pairs of message number and count, shown in this order. The order is deliberate data, not
    // sorted by number: message 132 for type 9 comes straight after message 124 for type 1.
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

// Reads nCount surface records through st_Read1Surface. With bSkip nonzero the records are still
// read, so that the file ends up behind the group, but no element table is allocated or filled.
int ax_inssrf(int bSkip, FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_inssrf";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        // Tested before the table is allocated, so a damaged count does not lead to an allocation
        // of that size.
        if (!zIn.CanHold(nCount, 4))
            return ax_Fail(acName, ST_RC_COUNT, ST_COUNT);
        AX_SURFACE_READ_COUNT zCounts{};
        if (bSkip == 0)
            ax_AllocateRednutElementTable(AX_REDNUT_TABLE_SURFACE, nCount);
        double adTol[3] = {0.0, 0.0, 0.0};
        // The tolerances are fetched once and passed to every surface of the group.
        vuq::st_ReadTolerances(adTol);
        for (int i = 0; i < nCount; ++i) {
            AX_ELEMENT* pzTSur = nullptr;
            const int iRc = vuq::st_Read1Surface(bSkip, zIn, adTol, &pzTSur, &zCounts);
            if (iRc != 0)
                return ax_Fail(acName, iRc, "ap_Read1Surface");
            // The table index is the record's position in the group, starting at 0, not an id.
            // Code that looks up surfaces by this table depends on that order.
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

// Reads the edge relations. A record is one line of numbers followed by up to three lists of n
// entries each: the trimmed surfaces, the boundary flags and the ids. Entry i of every list
// belongs to the same use of the edge.
int ax_insrel(FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_insrel";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        if (!zIn.CanHold(nCount, 2))
            return ax_Fail(acName, ST_RC_COUNT, ST_COUNT);
        int iSwitch51 = 0;
        // Read once before the loop, so one setting holds for the whole group.
        ax_GetSwitch(AX_SW_NO_PRT_BND_CHK_ORG, &iSwitch51);
        for (int iRecord = 0; iRecord < nCount; ++iRecord) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, ST_RC_LINE, ST_FGETS);
            // Edge, start and end vertex, uses, flags present, ids present.
            int32_t ai[6] = {};
            // Only the first four numbers are required. The array starts as zeros, so a line
            // without the last two numbers counts as having neither flags nor ids, and those lists
            // are then not read.
            if (vuq::st_ScanInts(zIn.Text(), 8, 6, ai) < 4)
                return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
            const int32_t iEdge = ai[0];
            // Vertices are attached only when both ids are positive. A failure here costs the edge
            // its vertices but not its uses, so it is a warning and the lists below are still
            // read.
            if (ai[1] > 0 && ai[2] > 0) {
                const int iRc = ax_ategvx(iEdge, ai[1], ai[2]);
                if (iRc != 0)
                    ax_Warn(acName, iRc, "ax_ategvx");
            }
            const int32_t n = ai[3];
            // An edge without uses has no list lines, so the next line already belongs to the next
            // record.
            if (n == 0)
                continue;
            std::vector<int32_t> vTSur, vBoundary, vUvId;
            int iRc = vuq::st_ReadIntList(zIn, n, false, &vTSur);
            // The lists follow each other in the file, so each is read only if the one before it
            // succeeded. Reading on after a failure would take numbers from the wrong lines.
            if (iRc == vuq::ST_LIST_OK && ai[4] == 1)
                iRc = vuq::st_ReadIntList(zIn, n, false, &vBoundary);
            if (iRc == vuq::ST_LIST_OK && ai[5] == 1)
                iRc = vuq::st_ReadIntList(zIn, n, false, &vUvId);
            if (iRc != vuq::ST_LIST_OK)
                return ax_Fail(acName, iRc == vuq::ST_LIST_COUNT ? ST_RC_COUNT : ST_RC_LINE, st_ListText(iRc));
            // A list that was left out is filled with -1 so that the loop below can index all
            // lists alike. For n = 2 without flags this gives {-1, -1}.
            if (vBoundary.empty())
                vBoundary.assign(static_cast<size_t>(n), -1);
            if (vUvId.empty())
                vUvId.assign(static_cast<size_t>(n), -1);
            std::vector<AX_ELEMENT*> vUvc(static_cast<size_t>(n), nullptr);
            for (int32_t i = 0; i < n; ++i) {
                int32_t iBoundary = vBoundary[static_cast<size_t>(i)];
                // With the switch on, flags 1 to 4 are moved to 11 to 14, for example 3 to 13.
                // Other values, including the -1 of a missing list, pass unchanged.
                if (iSwitch51 == 1 && iBoundary >= 1 && iBoundary <= 4)
                    iBoundary += 10;
                if ((iRc = vuq::st_AddReadUvc(acName, vTSur[static_cast<size_t>(i)], iEdge,
                                              vUvId[static_cast<size_t>(i)], 0, iBoundary,
                                              &vUvc[static_cast<size_t>(i)])) != 0)
                    return ax_Fail(acName, iRc, "ax_adduvc");
                // Two uses on one trimmed surface are the sides of a seam.
                for (int32_t j = 0; j < i; ++j) {
                    // Compares the new use with the earlier ones, so each pair is met once and
                    // both elements exist by then. For surfaces {5, 7, 5}, i = 2 matches j = 0:
                    // uses 0 and 2 get index 1 and use 1 is left alone.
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

// Reads one line per edge with the edge and its two vertices, and attaches the vertices. It has no
// lists of uses, unlike ax_insrel.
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
            // The line has been consumed already, which is all that skipping needs. Its numbers
            // are not checked in this case.
            if (bSkip != 0)
                continue;
            int32_t ai[3] = {};
            if (vuq::st_ScanInts(zIn.Text(), 8, 3, ai) != 3)
                return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
            // As in ax_insrel both vertex ids must be positive, and a failure to attach them is
            // only a warning. The warning carries the fixed code 2, not the result of ax_ategvx.
            if (ai[1] > 0 && ai[2] > 0) {
                const int iRc = ax_ategvx(ai[0], ai[1], ai[2]);
                if (iRc != 0)
                    ax_Warn(acName, 2, "ax_ategvx");
            }
        }
        return st_ReadGroupEnd(acName, 4, zIn);
    });
}

// Reads the volumes. A record holds the head line, two tolerances, a name line, a line of counts,
// the list of shell sizes and one list with the faces of all shells. The faces are found by id, so
// they must exist before this group is read.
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
        // Shell ids run on through the whole group instead of starting again for each volume. A
        // volume with two shells followed by one with a single shell gives the ids 1, 2 and 3.
        int32_t iShellId = 1;
        for (int iRecord = 0; iRecord < nCount; ++iRecord) {
            // Id, layer, display, pick, colour, closed state, transparency.
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, ST_RC_LINE, ST_FGETS);
            int32_t ai[ST_VOLUME_HEAD_FIELDS] = {};
            const int nHead = vuq::st_ScanInts(zIn.Text(), 8, ST_VOLUME_HEAD_FIELDS, ai);
            // Six numbers are enough, because the transparency at the end may be missing. It then
            // counts as 0.
            if (nHead < ST_VOLUME_HEAD_FIELDS - 1)
                return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
            int32_t iTransparency = nHead < ST_VOLUME_HEAD_FIELDS ? 0 : ai[6];
            // A value outside 0 to 100 is replaced by 0 rather than failing the record, so 150
            // becomes 0 and not 100.
            if (iTransparency < 0 || iTransparency > 100)
                iTransparency = 0;
            // Overrides the layer read from the file, for every volume of this input.
            if (bHideLayer)
                ai[1] = -1;
            // Replaces the colour in place, so ai[4] is no longer the number from the file when
            // ax_addvol2 gets it. This also runs for skipped volumes, so a colour failure ends the
            // group even then.
            if ((iRc = vuq::st_ReadRecordColor(&ai[4])) != 0)
                return ax_Fail(acName, iRc, "ax_GetModifiedColorId");
            double adTol[2] = {0.0, 0.0};
            if ((iRc = vuq::st_ReadReals(zIn, 2, adTol)) != vuq::ST_LIST_OK)
                return ax_Fail(acName, ST_RC_LINE, st_ListText(iRc));
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, ST_RC_LINE, ST_FGETS);
            // The name is copied because ax_StrRightCut works on a character buffer, and a
            // vector's contents need the closing zero added by hand.
            std::vector<char> vcName(zIn.Line().begin(), zIn.Line().end());
            vcName.push_back('\0');
            if ((iRc = ax_StrRightCut(ST_NAME_LENGTH, vcName.data())) != 0)
                return ax_Fail(acName, iRc, "ax_StrRightCut");
            // Face uses, shells, direction flag (1 when left out).
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, ST_RC_LINE, ST_FGETS);
            // The third entry starts as 1, so a line with just two counts selects the signed
            // reading of the face ids below.
            int32_t aiUse[3] = {0, 0, 1};
            if (vuq::st_ScanInts(zIn.Text(), 8, 3, aiUse) < 2)
                return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
            const int32_t nUse = aiUse[0];
            const int32_t nShell = aiUse[1];
            // Negative counts are refused before they reach the line arithmetic, the list readers
            // or the comparison of sums.
            if (nShell < 0 || nUse < 0)
                return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
            // By now the head, tolerances, name and counts are read, so only the two lists remain
            // to be passed over. Nothing is added for the volume and no shell id is used up.
            if (bSkip != 0) {
                // One line of each list also for a count of 0.
                const int64_t nLines = std::max<int64_t>(1, vuq::st_IntListLines(nShell)) +
                                       std::max<int64_t>(1, vuq::st_IntListLines(nUse));
                if ((iRc = vuq::st_SkipLines(zIn, nLines)) != vuq::ST_LIST_OK)
                    return ax_Fail(acName, iRc == vuq::ST_LIST_COUNT ? ST_RC_COUNT : ST_RC_LINE, st_ListText(iRc));
                continue;
            }
            std::vector<int32_t> vShellSize, vFace;
            iRc = vuq::st_ReadIntList(zIn, nShell, false, &vShellSize, true);
            if (iRc == vuq::ST_LIST_OK)
                iRc = vuq::st_ReadIntList(zIn, nUse, false, &vFace, true);
            if (iRc != vuq::ST_LIST_OK)
                return ax_Fail(acName, iRc == vuq::ST_LIST_COUNT ? ST_RC_COUNT : ST_RC_LINE, st_ListText(iRc));
            // The sum is 64 bits wide because many 32-bit sizes could overflow an int32_t. The
            // check comes before ax_addvol2, so a record with impossible sizes creates no volume.
            int64_t nSum = 0;
            for (int32_t nSize : vShellSize) {
                if (nSize < 0)
                    return ax_Fail(acName, ST_RC_LINE, vuq::ST_SIZES_DO_NOT_ADD_UP);
                nSum += nSize;
            }
            // Keeps iFace inside the face list. With 6 uses, sizes {4, 2} pass and {4, 3} fail. A
            // smaller sum is accepted, and the faces left over at the end are then not used.
            if (nSum > nUse)
                return ax_Fail(acName, ST_RC_LINE, vuq::ST_SIZES_DO_NOT_ADD_UP);
            AX_ELEMENT* pzVolume = nullptr;
            if ((iRc = ax_addvol2(pzBody, ai[0], ai[1], ai[2], ai[3], ai[4], adTol[0], adTol[1], vcName.data(),
                                  &pzVolume)) != 0)
                return ax_Fail(acName, iRc, "ax_addvol2");
            // A volume of the id that the body has already takes the shells.
            if (pzVolume == nullptr && ax_ckvlid(ai[0], &pzVolume) != 0)
                pzVolume = nullptr;
            // A transparency of 0 is not written, so a volume that existed before keeps the value
            // it had.
            if (pzVolume != nullptr && iTransparency != 0 &&
                (iRc = vuq::st_SetRecordTransparency(pzVolume, iTransparency)) != 0)
                return ax_Fail(acName, iRc, "ax_SetVolDispAttr");
            // Runs on across the shells, because their faces lie one after another in a single
            // list. With sizes {4, 2} the first shell takes entries 0 to 3 and the second 4 and 5.
            size_t iFace = 0;
            for (int32_t nSize : vShellSize) {
                AX_ELEMENT* pzShell = nullptr;
                if ((iRc = ax_addshl2(pzVolume, iShellId++, ai[5], &pzShell)) != 0)
                    return ax_Fail(acName, iRc, "ax_addshl2");
                for (int32_t k = 0; k < nSize; ++k, ++iFace) {
                    const int32_t iFaceId = vFace[iFace];
                    // With the flag at 1 the sign of the id gives the direction: 12 means face 12
                    // with direction 1, and -12 means face 12 with direction -1. With any other
                    // flag the direction is passed as 0.
                    const int32_t iDirection = aiUse[2] == 1 ? (iFaceId < 1 ? -1 : 1) : 0;
                    AX_ELEMENT* pzFace = nullptr;
                    const int32_t iAbs = iFaceId < 0 ? -iFaceId : iFaceId;
                    if (iFaceId == INT32_MIN || ax_cmoxid(iAbs, &pzFace) != 0 || pzFace == nullptr) {
                        // A face that cannot be found is left out of its shell and reading goes
                        // on. The loop header still advances iFace on continue, so the following
                        // faces stay with their own shells.
                        ax_Warn(acName, 2, "ax_atshfc");
                        continue;
                    }
                    // Code 3 marks a face that was found but could not be added to the shell, code
                    // 2 above one that was not found.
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

// Reads the histories, one line each, and links every one to at most two operands. Operands are
// looked up as the lines are read, so a history used as an operand must have been added earlier.
int ax_inshst(FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_inshst";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        // A bad count returns ST_RC_LINE here, not ST_RC_COUNT as in the groups above. In this
        // function 3 is the code for a failure of ax_addhst.
        if (nCount < 0 || !zIn.CanHold(nCount, 8))
            return ax_Fail(acName, ST_RC_LINE, ST_COUNT);
        int iAllBodies = 0;
        ax_GetSwitch(AX_SW_CHECK_ALL_INDEX, &iAllBodies);
        for (int iRecord = 0; iRecord < nCount; ++iRecord) {
            // Id, type, operand 1, operand 2.
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, ST_RC_LINE, ST_FGETS);
            int32_t ai[4] = {};
            if (vuq::st_ScanInts(zIn.Text(), 8, 4, ai) != 4)
                return ax_Fail(acName, ST_RC_LINE, ST_NUMBERS);
            // A positive operand names a primitive, a negative one the
            // history of minus its value, 0 none.
            AX_ELEMENT* apzOperand[2] = {nullptr, nullptr};
            for (int k = 0; k < 2; ++k) {
                const int32_t iOperand = ai[2 + k];
                if (iOperand == 0)
                    continue;
                const bool bHistory = iOperand < 0;
                // INT32_MIN is tested first because its negative does not fit in an int32_t, and
                // the || then skips the lookup. Otherwise -7 looks for history 7 and 7 for
                // primitive 7.
                if (iOperand == INT32_MIN ||
                    ax_SearchElementById(iAllBodies, bHistory ? AX_TYPE_HISTORY : AX_TYPE_PRIMITIVE,
                                         bHistory ? -iOperand : iOperand, &apzOperand[k]) != 0)
                    apzOperand[k] = nullptr;
                // An operand the body does not have is lost, not invented.
                if (apzOperand[k] == nullptr)
                    ax_Warn(acName, 2, bHistory ? "ax_ckhsid" : "ax_SearchElementById");
            }
            // ax_addhst makes nothing for an id a history has already.
            _AX_HISTORY* pzHistory = nullptr;
            // The history is added even if an operand was not found, with a null pointer in its
            // place.
            if (ax_addhst(ai[0], ai[1], apzOperand[0], apzOperand[1], &pzHistory) != 0)
                return ax_Fail(acName, 3, "ax_addhst");
        }
        if (const int iRc = st_ReadGroupEnd(acName, ST_RC_LINE, zIn))
            return iRc;
        if (ax_GetDebugLevel() != 0)
            vuq::st_ShowCountMessage(108, nCount);
        return 0;
    });
}

namespace {

// Whether a failed body reader read its record to the end (so that the
// group may pass over it): the failures after the record was read, by
// kind. Any other failure leaves lines of it unread.
bool st_BodyReadWhole(int32_t iKind, int iRc)
{
    // The ranges belong to the return codes of the individual body readers and must change
    // together with them. For example, code 7 lets the group continue after kind 808 but ends it
    // after kind 810.
    switch (iKind) {
    case 808:
    case 809:
        return iRc >= 6 && iRc <= 9;
    case 810:
    case 811:
        return iRc >= 8 && iRc <= 11;
    case 813:
    case 814:
    case 815:
    case 816:
    case 817:
        return iRc == 99;
    case 819:
        return iRc == 3 || iRc == 4;
    default:
        // Kinds without a case, such as 802 to 807, 812 and 818, end the group on any failure of
        // their reader.
        return false;
    }
}

// An ax_calloc block freed after the creator ran.
template <class T>
struct StReadBlock {
    // Set by a body reader through the address of p. It stays null when the reader gave no block,
    // and the destructor then has nothing to free.
    T* p = nullptr;
    StReadBlock() = default;
    // A copy would hold the same pointer, and the block would be freed twice.
    StReadBlock(const StReadBlock&) = delete;
    StReadBlock& operator=(const StReadBlock&) = delete;
    ~StReadBlock()
    {
        // ax_free takes the address of a void pointer, and a T** does not convert to void**, hence
        // the local copy.
        void* pv = p;
        if (pv != nullptr)
            ax_free(&pv);
    }
};

// A plane record freed after the creator copied it.
struct StReadPlane {
    _AX_PRM_PLANE* p = nullptr;
    StReadPlane() = default;
    StReadPlane(const StReadPlane&) = delete;
    StReadPlane& operator=(const StReadPlane&) = delete;
    ~StReadPlane()
    {
        if (p != nullptr)
            ax_FreePrmPlane(&p);
    }
};

// The body of one record by its kind and the primitive made from it. The
// creators' results are not looked at: what they could not make is logged
// by them. 0, or the body reader's code and name.
int st_ReadOnePrimitive(FILE* pzFile, int32_t iId, int32_t iKind, int32_t iColor, const char** pacReader)
{
    double adMatrix[16] = {};
    _AX_PRIMITIVE* pz = nullptr;
    int iRc = 0;
    // Each case names its reader before calling it, so that the caller can report which one
    // failed. A creator runs only after its reader returned 0.
    switch (iKind) {
    case 802: {
        *pacReader = "ax_redpln";
        double adPoint[3], adVector1[3], adVector2[3];
        if ((iRc = ax_redpln(pzFile, adPoint, adVector1, adVector2, adMatrix)) == 0)
            ax_addpln(iId, iColor, adPoint, adVector1, adVector2, adMatrix, &pz);
        break;
    }
    case 803: {
        *pacReader = "ax_redcub";
        double adVector1[3], adVector2[3], adVector3[3], adLength[3], dThick = 0.0;
        if ((iRc = ax_redcub(pzFile, adVector1, adVector2, adVector3, adLength, &dThick, adMatrix)) == 0)
            ax_addcub(iId, iColor, adVector1, adVector2, adVector3, adLength[0], adLength[1], adLength[2], dThick,
                      adMatrix, &pz);
        break;
    }
    // Kinds 804 and 807 share a case because both bodies are two reals and a matrix. Only the
    // reader and the creator differ, and the same pattern serves 805 with 806 and 812 with 818.
    case 804:
    case 807: {
        *pacReader = iKind == 804 ? "ax_redsph" : "ax_redtrs";
        double d1 = 0.0, d2 = 0.0;
        iRc = iKind == 804 ? ax_redsph(pzFile, &d1, &d2, adMatrix) : ax_redtrs(pzFile, &d1, &d2, adMatrix);
        if (iRc == 0 && iKind == 804)
            ax_addsph(iId, iColor, d1, d2, adMatrix, &pz);
        else if (iRc == 0)
            ax_addtrs(iId, iColor, d1, d2, adMatrix, &pz);
        break;
    }
    case 805:
    case 806: {
        *pacReader = iKind == 805 ? "ax_redcyl" : "ax_redcon";
        double ad[3];
        iRc = iKind == 805 ? ax_redcyl(pzFile, ad, adMatrix) : ax_redcon(pzFile, ad, adMatrix);
        if (iRc == 0 && iKind == 805)
            ax_addcyl(iId, iColor, ad[0], ad[1], ad[2], adMatrix, &pz);
        else if (iRc == 0)
            ax_addcon(iId, iColor, ad[0], ad[1], ad[2], adMatrix, &pz);
        break;
    }
    case 808: {
        *pacReader = "ax_redprs";
        AX_ELEMENT* pzFace = nullptr;
        double adVector[3], adStart[9], adEnd[9];
        if ((iRc = ax_redprs(pzFile, &pzFace, adVector, adStart, adEnd, adMatrix)) != 0)
            break;
        // Each plane is built from nine reals taken as three groups of three, at offsets 0, 3 and
        // 6. The holders free both planes on every way out of the case, including when the second
        // one cannot be made.
        StReadPlane zStart, zEnd;
        if (ax_CreatePrmPlane(adStart, adStart + 3, adStart + 6, &zStart.p) != 0 ||
            ax_CreatePrmPlane(adEnd, adEnd + 3, adEnd + 6, &zEnd.p) != 0)
            return ax_Fail("ax_redprs", 10, "ax_CreatePrmPlane");
        ax_addprs(iId, iColor, pzFace, adVector, zStart.p, zEnd.p, adMatrix, &pz);
        break;
    }
    case 809: {
        *pacReader = "ax_redpmd";
        AX_ELEMENT* pzFace = nullptr;
        double adApex[3];
        if ((iRc = ax_redpmd(pzFile, &pzFace, adApex, adMatrix)) == 0)
            ax_addpmd(iId, iColor, pzFace, adApex, adMatrix, &pz);
        break;
    }
    case 810: {
        *pacReader = "redpip";
        AX_ELEMENT* pzLoop = nullptr;
        double dRadius = 0.0;
        if ((iRc = redpip(pzFile, &pzLoop, &dRadius, adMatrix)) == 0)
            ax_addpip(iId, iColor, pzLoop, dRadius, adMatrix, &pz);
        break;
    }
    case 811: {
        *pacReader = "ax_redvas";
        AX_ELEMENT* pzLoop = nullptr;
        // Here the reader itself makes the plane, unlike kinds 808 and 816, where it is built from
        // the numbers read. The holder is declared before the call so that the plane is freed even
        // if the reader then fails.
        StReadPlane zPlane;
        double adPoint[3], adVector[3], dStart = 0.0, dEnd = 0.0;
        if ((iRc = ax_redvas(pzFile, &pzLoop, &zPlane.p, adPoint, adVector, &dStart, &dEnd, adMatrix)) == 0)
            ax_addvas(iId, iColor, pzLoop, zPlane.p, adPoint, adVector, dStart, dEnd, adMatrix, &pz);
        break;
    }
    case 812:
    case 818: {
        *pacReader = iKind == 812 ? "ax_redacv" : "ax_redmcr";
        int32_t iIndex = 0;
        iRc = iKind == 812 ? ax_redacv(pzFile, &iIndex, adMatrix) : ax_redmcr(pzFile, &iIndex, adMatrix);
        if (iRc == 0 && iKind == 812)
            ax_addacv(iId, iColor, iIndex, adMatrix, &pz);
        else if (iRc == 0)
            ax_addmcr(iId, iColor, iIndex, adMatrix, &pz);
        break;
    }
    case 813:
    case 814:
    case 817: {
        *pacReader = "ax_redasf";
        int32_t iElementKind = 0, nId = 0;
        StReadBlock<int32_t> zIds;
        if ((iRc = ax_redasf(pzFile, &iElementKind, &nId, &zIds.p, adMatrix)) != 0)
            break;
        // Kinds 813, 814 and 817 have the same body. ax_addcls serves only 817, while 813 and 814
        // share ax_addasf, which is told the kind as its offset from AX_RECORD_PRIMITIVE_BASE.
        if (iKind == 817)
            ax_addcls(iId, iColor, iElementKind, nId, zIds.p, adMatrix, &pz);
        else
            ax_addasf(iId, iColor, iKind - AX_RECORD_PRIMITIVE_BASE, iElementKind, nId, zIds.p, adMatrix, &pz);
        break;
    }
    case 815: {
        *pacReader = "ax_redofs";
        int32_t iElementKind = 0, nId = 0;
        StReadBlock<int32_t> zIds;
        double adOffset[2];
        if ((iRc = ax_redofs(pzFile, &iElementKind, &nId, &zIds.p, adOffset, adMatrix)) == 0)
            ax_addofs(iId, iColor, iElementKind, nId, zIds.p, adOffset[0], adOffset[1], adMatrix, &pz);
        break;
    }
    case 816: {
        *pacReader = "ax_redprj";
        int32_t iElementKind = 0, nId = 0;
        StReadBlock<int32_t> zIds;
        double adVector[3], adPlane[9];
        if ((iRc = ax_redprj(pzFile, &iElementKind, &nId, &zIds.p, adVector, adPlane, adMatrix)) != 0)
            break;
        StReadPlane zPlane;
        if (ax_CreatePrmPlane(adPlane, adPlane + 3, adPlane + 6, &zPlane.p) != 0)
            return ax_Fail("ax_redprj", 10, "ax_CreatePrmPlane");
        ax_addprj(iId, iColor, iElementKind, nId, zIds.p, adVector, zPlane.p, adMatrix, &pz);
        break;
    }
    case 819: {
        *pacReader = "ax_reddit";
        int32_t nHistory = 0;
        // The block is an array of element pointers. Freeing it releases the array, not the
        // elements it points to.
        StReadBlock<AX_ELEMENT*> zHistories;
        if ((iRc = ax_reddit(pzFile, &nHistory, &zHistories.p)) == 0)
            ax_adddit(iId, iColor, nHistory, zHistories.p, &pz);
        break;
    }
    // Not reached from ax_insprm, which passes only 802 to 819, and each of those has a case. A
    // new kind needs a case here as well as a wider range there, or its body would stay unread
    // with a result of 0.
    default:
        break;
    }
    return iRc;
}

} // namespace

// Reads the primitives. Each record starts with a line for the id and a line for kind and colour,
// and the kind decides what follows. The codes tell the place of a failure: 2 count or id, 3 kind
// line, 4 unknown kind, 5 group end, 6 body.
int ax_insprm(FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_insprm";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        if (nCount < 0 || !zIn.CanHold(nCount, 8))
            return ax_Fail(acName, 2, ST_COUNT);
        for (int iRecord = 0; iRecord < nCount; ++iRecord) {
            int32_t iId = 0;
            if (zIn.Next() != AX_RECORD_OK || vuq::st_ScanInts(zIn.Text(), 8, 1, &iId) != 1)
                return ax_Fail(acName, 2, ST_FGETS);
            int32_t aiKind[2] = {0, 0};
            if (zIn.Next() != AX_RECORD_OK || vuq::st_ScanInts(zIn.Text(), 8, 2, aiKind) != 2)
                return ax_Fail(acName, 3, ST_FGETS);
            const int32_t iKind = aiKind[0];
            const int32_t iColor = aiKind[1];
            if (iKind >= 802 && iKind <= 819) {
                const char* acReader = "";
                // The body readers read from pzFile directly, while zIn reads lines from the same
                // file. This works only as long as zIn has not read beyond the kind line, and the
                // next zIn.Next() continues where the body ended.
                const int iRc = st_ReadOnePrimitive(pzFile, iId, iKind, iColor, &acReader);
                if (iRc != 0 && !st_BodyReadWhole(iKind, iRc))
                    // Lines of the record are left: the group cannot go on.
                    return ax_Fail(acName, 6, acReader);
                // The body was read to its end, so the file stands at the next record. Only this
                // primitive is missing, and the group goes on.
                if (iRc != 0)
                    ax_Warn(acName, iRc, acReader);
                continue;
            }
            static const char* const aacNotSupported[] = {"Sorry. Fillet is not supported yet!\n",
                                                           "Sorry. Sweep is not supported yet!\n",
                                                           "Sorry. Draft is not supported yet!\n"};
            // The kind minus 821 is the index into the texts, so 821, 822 and 823 take entries 0,
            // 1 and 2. A negative debug level silences the message but does not change what is
            // added.
            if (iKind >= 821 && iKind <= 823 && ax_GetDebugLevel() >= 0)
                ax_ShowMessageString(AX_MESSAGE_ERROR, 0, aacNotSupported[iKind - 821]);
            // These kinds get a dummy primitive under their id and colour. No body lines are read
            // for them, so the next line is taken as the id of the following record.
            if ((iKind >= 821 && iKind <= 823) || iKind == AX_RECORD_PRIMITIVE_DUMMY) {
                _AX_PRIMITIVE* pz = nullptr;
                ax_adddmy(iId, iColor, &pz);
                continue;
            }
            // Ending the group here would leave the rest of it unread.
            char acText[48];
            // The longest int32_t takes 11 characters, which makes 32 bytes with the text and the
            // closing zero, so the 48 bytes are enough.
            std::snprintf(acText, sizeof(acText), "elcd(%" PRId32 ") not supported", iKind);
            return ax_Fail(acName, 4, acText);
        }
        if (const int iRc = st_ReadGroupEnd(acName, 5, zIn))
            return iRc;
        if (ax_GetDebugLevel() != 0)
            vuq::st_ShowCountMessage(107, nCount);
        return 0;
    });
}
