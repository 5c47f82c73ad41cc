/*
 * Reads a group of attribute records from an open file and hangs the attributes on the model. The
 * work is done in two passes: the first reads every record, creates its attribute under the owner
 * and keeps the related codes and ids, and the second links the kept attributes to the elements
 * those codes and ids name. Linking waits for the end of the first pass because a record may
 * relate to another attribute that comes later in the group. Related elements are looked up by id,
 * so they must already carry the ids used in the file. In skip mode the lines are only stepped
 * over, and nothing is created or linked.
 */
#include "vuq_file/record_file/ax_insatr.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/st_RecordCurveRead.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/qox3_interface/ax_cksrid.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cinttypes>
#include <cstdlib>
#include <string>
#include <vector>

using vuq::KelRecordLineReader;

namespace {

const char* const ST_FGETS = "fgets";

enum : int32_t {
    // Related codes.
    ST_CODE_VERTEX = 200,
    ST_CODE_EDGE = 300,
    ST_CODE_TSUR = 400,
    ST_CODE_FACE = 600,
    ST_CODE_VOLUME = 700,
    ST_CODE_ATTRIBUTE = 1000,
    ST_CODE_BODY = 10200,
    ST_CODE_ASSEMBLY = 10201,
    ST_CODE_INSTANCE = 10202,
    // Not a related code but the result reported when attaching to an element fails.
    ST_ATTACH_FAILED = 2,
};

// The classes whose pairs of related entries name one element.
enum class StAttrClass { Normal, Uvc, Loop, Shell };

// The class decides how st_AttachAttribute reads the related entries. A type in neither list and
// other than 148 is Normal, and each of its entries is a link of its own.
StAttrClass st_AttrClass(int32_t iType)
{
    // 218 relates UV curves as 111 does, 217 a shell as 176 does: without
    // them here their records would come back on the faces, edges and
    // volumes that stood for their elements in the file.
    static const int32_t aiUvc[] = {104, 111, 112, 117, 128, 146, 147, 188, 189,
                                    193, 196, 197, 201, 202, 203, 204, 218, 220};
    static const int32_t aiShell[] = {174, 176, 177, 178, 183, 217};
    if (std::find(std::begin(aiUvc), std::end(aiUvc), iType) != std::end(aiUvc))
        return StAttrClass::Uvc;
    if (iType == 148)
        return StAttrClass::Loop;
    if (std::find(std::begin(aiShell), std::end(aiShell), iType) != std::end(aiShell))
        return StAttrClass::Shell;
    return StAttrClass::Normal;
}

// One registered record.
struct StRegistered {
    AX_ELEMENT* pzAttr = nullptr;
    int32_t iType = 0;
    // vCode and vId run in parallel: entry j of the record is the element kind vCode[j] with the
    // id vId[j]. Both are read with the same count.
    std::vector<int32_t> vCode;
    std::vector<int32_t> vId;
};

// The related code as an element type and id; the model for any other.
void st_MapRelated(int32_t iCode, int32_t iId, int* piType, int32_t* piId)
{
    struct Row {
        int32_t iCode;
        int iType;
    };
    // For example, code 600 with id 12 becomes AX_TYPE_FACE with 12. A code not in this table
    // falls through to the model with id -1, which the caller takes as nothing to link.
    static const Row azRow[] = {{ST_CODE_VERTEX, AX_TYPE_VERTEX},       {ST_CODE_EDGE, AX_TYPE_EDGE},
                                {ST_CODE_TSUR, AX_TYPE_TSUR},           {ST_CODE_FACE, AX_TYPE_FACE},
                                {ST_CODE_VOLUME, AX_TYPE_VOLUME},       {ST_CODE_ATTRIBUTE, AX_TYPE_ATTRIBUTE},
                                {ST_CODE_BODY, AX_TYPE_BODY},           {ST_CODE_ASSEMBLY, AX_TYPE_ASSEMBLY},
                                {ST_CODE_INSTANCE, AX_TYPE_ASMINST}};
    for (const Row& z : azRow) {
        if (z.iCode == iCode) {
            *piType = z.iType;
            *piId = iId;
            return;
        }
    }
    *piType = AX_TYPE_MODEL;
    *piId = -1;
}

// Links one entry that names its element directly. An unknown code is passed over without an
// error, so such an entry does not stop the reading.
int st_AttachAttributeNormal(int bCheck, int iOwnerType, int32_t iCode, int32_t iId, AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_AttachAttributeNormal";
    int iType = 0;
    int32_t iElementId = 0;
    st_MapRelated(iCode, iId, &iType, &iElementId);
    // An entry for the body needs no link when a body is the owner, since the attribute was
    // created under that owner.
    if (iType == AX_TYPE_MODEL || (iOwnerType == AX_TYPE_BODY && iType == AX_TYPE_BODY))
        return 0;
    const int iRc = ax_attatr(iType, iElementId, pzAttr, bCheck);
    if (iRc > 0)
        return ax_Fail(acName, ST_ATTACH_FAILED, "ax_attatr");
    // A negative result is not a failure here. The error stack is cleared so that its entry does
    // not turn up in a later, unrelated report.
    if (iRc < 0)
        erClear();
    return 0;
}

// The pair forms: two ids name one element, found by fnFind.
template <class F>
int st_AttachAttributePair(const char* acName, int bCheck, AX_ELEMENT* pzAttr, F&& fnFind)
{
    AX_ELEMENT* pzElement = nullptr;
    const int iFind = fnFind(&pzElement);
    // A lookup that finds nothing also gives 0, so pzElement can still be null in the attach call
    // below.
    if (iFind > 0)
        return ax_Fail(acName, iFind, "the element of the pair");
    const int iRc = ax_AttachAttribute2(pzElement, pzAttr, bCheck);
    if (iRc > 0)
        return ax_Fail(acName, ST_ATTACH_FAILED, "ax_AttachAttribute");
    // Unlike the normal form, which clears the error silently, the pair forms leave a warning and
    // go on.
    if (iRc < 0)
        ax_Warn(acName, iRc, "ax_AttachAttribute");
    return 0;
}

// The element of a face and an edge (UV curve or loop), or of a volume and
// a face (shell); none when either is not found. 0, or the lookup's code.
int st_FindPairElement(StAttrClass eClass, int32_t iFirst, int32_t iSecond, AX_ELEMENT** ppzElement)
{
    *ppzElement = nullptr;
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    // The order of the ids differs by class: a shell pair is volume then face, the other pairs are
    // face then edge.
    if (eClass == StAttrClass::Shell) {
        if (ax_ckvlid(iFirst, &pzFirst) != 0 || ax_cmoxid(iSecond, &pzSecond) != 0) {
            erClear();
            return 0;
        }
        // The file gives the volume first but this lookup takes the face first, hence the swapped
        // arguments.
        const int iRc = ax_GetShellFromFaceAndVolume(pzSecond, pzFirst, ppzElement);
        return iRc > 0 ? 32 : 0;
    }
    if (ax_cmoxid(iFirst, &pzFirst) != 0 || ax_ckegid(iSecond, &pzSecond) != 0) {
        erClear();
        return 0;
    }
    const int iRc = eClass == StAttrClass::Uvc ? ax_GetUvcFromFaceAndEdge(pzFirst, pzSecond, ppzElement)
                                               : ax_GetLoopFromFaceAndEdge(pzFirst, pzSecond, ppzElement);
    // A negative result means no usable element, so whatever the lookup left in the pointer is
    // dropped; only a positive one is passed on as an error.
    if (iRc < 0)
        *ppzElement = nullptr;
    return iRc > 0 ? 11 : 0;
}

// Entry j of the record (and j + 1 for a pair form, which moves j on).
int st_AttachAttribute(int bCheck, int iOwnerType, const StRegistered& zEntry, size_t* pj)
{
    static const char* const acName = "st_AttachAttribute";
    const size_t j = *pj;
    const int32_t iCode = zEntry.vCode[j];
    const StAttrClass eClass = st_AttrClass(zEntry.iType);
    // A pair is recognised by the code of its first entry. A record of a pair class may therefore
    // also hold plain entries, which are linked in the normal way.
    const bool bPair = (eClass == StAttrClass::Uvc && iCode == ST_CODE_FACE) ||
                       (eClass == StAttrClass::Loop && iCode == ST_CODE_FACE) ||
                       (eClass == StAttrClass::Shell && iCode == ST_CODE_VOLUME);
    if (!bPair) {
        if (st_AttachAttributeNormal(bCheck, iOwnerType, iCode, zEntry.vId[j], zEntry.pzAttr) != 0)
            return ax_Fail(acName, 1, "st_AttachAttributeRelatedElement");
        return 0;
    }
    // Steps over the second entry, so that the caller's loop goes on behind the pair. With type
    // 111, codes 600, 300 and ids 12, 7, entry 0 leads to the UV curve of edge 7 on face 12, and
    // the loop continues at entry 2. The code of the second entry is not looked at, only its id.
    ++*pj;
    const char* acForm = eClass == StAttrClass::Uvc    ? "st_AttachAttributeUvc"
                         : eClass == StAttrClass::Loop ? "st_AttachAttributeLoop"
                                                       : "st_AttachAttributeShell";
    // A pair cut short by the end of the record links nothing.
    const bool bWhole = j + 1 < zEntry.vId.size();
    const int iRc = st_AttachAttributePair(acForm, bCheck, zEntry.pzAttr, [&](AX_ELEMENT** ppz) {
        *ppz = nullptr;
        return bWhole ? st_FindPairElement(eClass, zEntry.vId[j], zEntry.vId[j + 1], ppz) : 0;
    });
    if (iRc != 0)
        return ax_Fail(acName, 1, "st_AttachAttributeRelatedElement");
    return 0;
}

// The link-always mode of the attribute plug-in, set for a scope and put
// back on every way out.
class StLinkAlwaysScope {
public:
    StLinkAlwaysScope() = default;
    // A copy would put the old mode back a second time, possibly while the other object still
    // needs its own.
    StLinkAlwaysScope(const StLinkAlwaysScope&) = delete;
    StLinkAlwaysScope& operator=(const StLinkAlwaysScope&) = delete;
    // 0; 99 without the attribute plug-in.
    int Set()
    {
        int bOld = 0;
        // The old mode is read before the new one is set. m_bSet becomes true only after both
        // calls succeed, so the destructor leaves the mode alone after a failed Set.
        if (ax_IsLegacyAttributeConnectionMode(&bOld) != 0 || ax_SetLegacyAttributeConnectionMode(1) != 0)
            return 99;
        m_bOld = bOld;
        m_bSet = true;
        return 0;
    }
    ~StLinkAlwaysScope()
    {
        if (m_bSet)
            ax_SetLegacyAttributeConnectionMode(m_bOld);
    }

private:
    int m_bOld = 0;
    bool m_bSet = false;
};

// The second pass. It works on the kept records only and does not read the file; the first entry
// that fails ends it.
int st_LinkAttributes(AX_ELEMENT* pzOwner, const std::vector<StRegistered>& vEntry, int bLinkAlways)
{
    static const char* const acName = "st_LinkAttributes";
    char cType = 0;
    if (ax_GetElementType(pzOwner, &cType) != 0)
        return ax_Fail(acName, 1, "ax_GetElementType");
    // A plain char may be signed, so the cast keeps a type code above 127 from becoming negative
    // before the comparison.
    const int iOwnerType = static_cast<unsigned char>(cType);
    if (iOwnerType != AX_TYPE_BODY && iOwnerType != AX_TYPE_MODEL)
        return ax_Fail(acName, 99, "Invalid Owner!");
    // The check for attributes that are already linked is on unless the environment variable gives
    // another value, which then holds for every link of this call.
    int bCheck = 1;
    if (const char* acCheck = std::getenv("CHECK_ALREADY_LINKED_ATTR_IN_REDNUT")) {
        bCheck = mog_atoi(acCheck);
        if (ax_GetDebugLevel() > 0) {
            char acText[80];
            std::snprintf(acText, sizeof(acText), "  Checking already linked attribute in reading QOX = [%ld]",
                          static_cast<long>(bCheck));
            ax_ShowMessageString(AX_MESSAGE_STATUS, 1, acText);
        }
    }
    // Declared outside the condition so that the mode lasts through the whole loop and is put back
    // on each return below.
    StLinkAlwaysScope zScope;
    if (bLinkAlways != 0 && zScope.Set() != 0)
        return ax_Fail(acName, 11, "pzAttributePlugin != 0");
    for (const StRegistered& zEntry : vEntry) {
        if (zEntry.pzAttr == nullptr)
            continue;
        for (size_t j = 0; j < zEntry.vCode.size(); ++j)
            if (st_AttachAttribute(bCheck, iOwnerType, zEntry, &j) != 0)
                return ax_Fail(acName, 11, "st_AttachAttribute");
    }
    return 0;
}

// Turns the outcome of st_ReadIntList into a result code: 1 for a line that is not there, 99 for
// one with the wrong number of values.
int st_ListFail(const char* acName, int iList)
{
    if (iList == vuq::ST_LIST_MISSING)
        return ax_Fail(acName, 1, ST_FGETS);
    // A list line with a wrong count.
    return ax_Fail(acName, 99, "nScanned == ( j == num_line-1 ? (numelm-1)%10 + 1 : 10 )");
}

// The first pass. A record is a head line, the list of related codes, the list of related ids and
// then the text lines. Every line has to be consumed even when its content is not wanted, or the
// next record's head would be read from the wrong place.
int st_RegisterAttribute(int bSkip, KelRecordLineReader& zIn, int nCount, AX_ELEMENT* pzOwner,
                         std::vector<StRegistered>* pvEntry)
{
    static const char* const acName = "st_RegisterAttribute";
    for (int iRecord = 0; iRecord < nCount; ++iRecord) {
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 1, ST_FGETS);
        // Id, type, related entries, text lines.
        int32_t ai[4] = {};
        if (vuq::st_ScanInts(zIn.Text(), 8, 4, ai) != 4)
            return ax_Fail(acName, 99, "nScanned == 4");
        const int32_t nRelated = ai[2];
        const int32_t nText = ai[3];
        // Both lists have nRelated values, hence the factor 2. The sum is formed in 64 bits, since
        // a count of 2000000000 would overflow 32 bits when doubled. Testing here keeps a damaged
        // count from sizing the vectors below.
        if (nRelated < 0 || nText < 0 || !zIn.CanHold(2 * static_cast<int64_t>(nRelated) + nText, 1))
            return ax_Fail(acName, 99, "a count the rest of the file cannot hold");
        int bSkipped = 0;
        st_IsSkippedAttribute(ai[1], &bSkipped);
        const int32_t nDataBase = mox::KxmEnumAttributeType(ai[1]).GetQox2DataLenBase();
        const int32_t nData = nDataBase < 0 ? nText : std::min(nDataBase, nText);
        if (bSkip != 0) {
            // The two lists take the same number of lines, so one count is doubled. The head line
            // has already been read and is not part of the sum.
            const int64_t nLines = nText + 2 * vuq::st_IntListLines(nRelated);
            if (vuq::st_SkipLines(zIn, nLines) != vuq::ST_LIST_OK)
                return ax_Fail(acName, 1, ST_FGETS);
            continue;
        }
        StRegistered zEntry;
        zEntry.iType = ai[1];
        int iRc = vuq::st_ReadIntList(zIn, nRelated, true, &zEntry.vCode);
        if (iRc == vuq::ST_LIST_OK)
            iRc = vuq::st_ReadIntList(zIn, nRelated, true, &zEntry.vId);
        if (iRc != vuq::ST_LIST_OK)
            return st_ListFail(acName, iRc);
        AX_ELEMENT* pzAttr = nullptr;
        // For a hidden type no attribute is made and pzAttr stays null. Its text lines are still
        // read below, but the record is not kept and so never linked.
        if (bSkipped == 0 && ax_CreateAttribute(ai[0], ai[1], pzOwner, &pzAttr) != 0)
            return ax_Fail(acName, 3, "ax_CreateAttribute");
        std::vector<std::string> vProperty;
        for (int32_t i = 0; i < nText; ++i) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 1, ST_FGETS);
            if (pzAttr == nullptr)
                continue;
            if (i < nData) {
                const char* acText = zIn.Text();
                if (ax_addatr2(pzAttr, 1, &acText, AX_ADDATR_NO_CUT) != 0)
                    return ax_Fail(acName, 4, "ax_addatr2");
            } else {
                // Property lines are gathered first, because they are handed to the attribute in
                // one call after the last text line.
                vProperty.push_back(zIn.Line());
            }
        }
        if (pzAttr == nullptr)
            continue;
        if (!vProperty.empty()) {
            const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzAttr);
            if (pzQox3.IsNull())
                return ax_Fail(acName, 3, "KelElementCast::GetQox3Attribute");
            pzQox3->SetAllQox2PropertyByQox2DataFormat(vProperty);
        }
        zEntry.pzAttr = pzAttr;
        // Added only when the attribute is complete, so the linking pass never meets a half-read
        // record.
        pvEntry->push_back(std::move(zEntry));
    }
    return 0;
}

} // namespace

// The answer comes through pbSkip. The return value is always 0, which is why st_RegisterAttribute
// does not test it.
int st_IsSkippedAttribute(int iType, int* pbSkip)
{
    *pbSkip = mox::KxmEnumAttributeType(iType).IsHiddenAttribute() ? 1 : 0;
    return 0;
}

// Returns 0, or a code for the step that failed: 1 for a count the file cannot hold, 2 for reading
// the records, 3 for linking, 9 for a missing or wrong end of group, and 99 from the outer guard.
int ax_insatr(int bSkip, FILE* pzFile, int nCount, AX_ELEMENT* pzOwner, int bLinkAlways)
{
    static const char* const acName = "ax_insatr";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        // A head line of four numbers at the least.
        if (!zIn.CanHold(nCount, 8))
            return ax_Fail(acName, 1, "a count the rest of the file cannot hold");
        std::vector<StRegistered> vEntry;
        // Comes after the CanHold test, so the memory asked for stays in proportion to what is
        // left of the file.
        if (bSkip == 0)
            vEntry.reserve(static_cast<size_t>(nCount));
        // This guard has a code of its own, but any result other than 0 is reported as 2, so
        // trouble during registering can be told from trouble in the later steps.
        const int iRegister = KXU_GUARD_RC("st_RegisterAttribute", 99, [&] {
            return st_RegisterAttribute(bSkip, zIn, nCount, pzOwner, &vEntry);
        });
        if (iRegister != 0)
            return ax_Fail(acName, 2, "st_RegisterAttribute");
        if (bSkip == 0) {
            if (st_LinkAttributes(pzOwner, vEntry, bLinkAlways) != 0)
                return ax_Fail(acName, 3, "st_LinkAttributes");
            if (ax_GetDebugLevel() > 0)
                vuq::st_ShowCountMessage(109, nCount);
        }
        // The end line is checked in skip mode too. It confirms that nCount and the counts in each
        // record agreed with the lines consumed, and it leaves the file behind the group for the
        // next reader.
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 9, ST_FGETS);
        if (!vuq::st_IsGroupEnd(zIn.Text()))
            return ax_Fail(acName, 9, "the attribute group does not end after its records");
        return 0;
    });
}
