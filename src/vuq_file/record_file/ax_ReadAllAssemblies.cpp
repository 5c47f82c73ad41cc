/*
 * Reads a text group of body, assembly and instance records and builds the assembly structure from
 * it in two passes. The first pass, ax_ReadAllAssemblies, creates an element for each known record
 * and enters it in a table, keeping references as plain record numbers because a record may name
 * one that comes later. The second, ax_ConstructAssemblies, checks those numbers and only then
 * ties instances to their assemblies and contents. The table is the shared state: it must be
 * zeroed or validly filled before reading, and ax_TerminateAssemblyTable releases it after
 * construction or after a failure.
 */
#include "vuq_file/record_file/ax_ReadAllAssemblies.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/st_RecordReader.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/element_ops/brep_records/ax_AttachInstanceContent.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_qox3/xml/KelPlainFileName.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_assembly/KxmBody.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

using vuq::KelRecordLineReader;

namespace {

const char* const ST_FGETS = "fgets";
const char* const ST_NUMBERS = "the line does not hold its numbers";

enum : int32_t {
    ST_NAME_LENGTH = 79,
    ST_FILE_NAME_LENGTH = 259,
    ST_MATRIX_LINES = 4,
    ST_BODY_IN_THIS_FILE = 1,
    ST_BODY_IN_OWN_FILE = 2,
};

// ax_free takes the address of a void pointer, hence the local copy. The caller's pointer is set
// to null so that the table never keeps the address of released memory.
template <class T>
void st_Free(T** pp)
{
    void* p = *pp;
    ax_free(&p);
    *pp = nullptr;
}

// The caller's pointer is written only on success; after a failure it keeps its former value.
template <class T>
bool st_Allocate(int32_t n, T** pp)
{
    void* p = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(T), &p) != 0 || p == nullptr)
        return false;
    *pp = static_cast<T*>(p);
    return true;
}

// A text line cut as the records' names are (at most nLength bytes, no
// trailing blanks).
int st_CutName(const std::string& strLine, int nLength, std::string* pstrName)
{
    // ax_StrRightCut works in place on a terminated character array, so the line is copied and
    // given a terminator first. The result is read back up to the first zero byte, which also ends
    // a name that has one inside.
    std::vector<char> v(strLine.begin(), strLine.end());
    v.push_back('\0');
    const int iRc = ax_StrRightCut(nLength, v.data());
    *pstrName = v.data();
    return iRc;
}

// The record's place in the table; false when the table is full (a group
// holding more records than its head said).
bool st_Enter(AX_ASSEMBLY_TABLE* pz, AX_ELEMENT* pzElement)
{
    if (pz->nRecord >= pz->nCapacity)
        return false;
    // The position matters: reference r is later looked up at index r - 1. So each record has to
    // be entered exactly once and in file order.
    pz->apzElement[pz->nRecord++] = pzElement;
    return true;
}

// An instance's display values as an instance without them reads them:
// the only ones this kernel can keep yet.
enum : int32_t {
    ST_DISPLAY_SHOWN = 1,
    ST_NO_COLOR = -1,
    ST_OPAQUE = 0,
};

// Reads the lines after an instance's head: the numbers, the name, three rotation lines and the
// origin. The content stays a record number here, since the body or assembly it names may not have
// been read yet.
int st_ReadInstance(int32_t iId, KelRecordLineReader& zIn, AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ReadInstance";
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 11, ST_FGETS);
    // Content, colour, display flag, transparency; a line of three is
    // opaque.
    int32_t ai[4] = {0, ST_NO_COLOR, ST_DISPLAY_SHOWN, ST_OPAQUE};
    if (vuq::st_ScanInts(zIn.Text(), 8, 4, ai) < 3)
        return ax_Fail(acName, 11, ST_NUMBERS);
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 21, ST_FGETS);
    std::string strName;
    if (st_CutName(zIn.Line(), ST_NAME_LENGTH, &strName) != 0)
        return ax_Fail(acName, 22, "ax_StrRightCut");
    // Line k of the rotation holds the k-th coordinates of the three axes
    // (as the writer writes them); the fourth line is the origin.
    double aadLine[ST_MATRIX_LINES][3];
    for (int i = 0; i < ST_MATRIX_LINES; ++i)
        if (vuq::st_ReadReals(zIn, 3, aadLine[i]) != vuq::ST_LIST_OK)
            return ax_Fail(acName, 31, ST_FGETS);
    double adPlacement[12];
    // The lines are turned from rows into axes: the placement holds the first axis at 0 to 2, the
    // second at 3 to 5 and the third at 6 to 8. For example aadLine[1][2], the second coordinate
    // of the third axis, goes to 3 * 2 + 1 = 7.
    for (int iAxis = 0; iAxis < 3; ++iAxis)
        for (int k = 0; k < 3; ++k)
            adPlacement[3 * iAxis + k] = aadLine[k][iAxis];
    // The origin follows the three axes, at 9 to 11.
    for (int k = 0; k < 3; ++k)
        adPlacement[9 + k] = aadLine[3][k];
    // Checked before the instance is created, so a refusal has nothing to release.
    if (ai[1] != ST_NO_COLOR || ai[2] != ST_DISPLAY_SHOWN || ai[3] != ST_OPAQUE)
        return ax_Fail(acName, 51, "ax_SetInstanceDispAttr: display values cannot be kept");
    AX_ELEMENT* pzInstance = nullptr;
    if (ax_CreateAssemblyInstance(iId, nullptr, strName.c_str(), adPlacement, &pzInstance) != 0 ||
        pzInstance == nullptr)
        return ax_Fail(acName, 41, "ax_CreateAssemblyInstance");
    if (!st_Enter(pzTable, pzInstance)) {
        // The table did not take the instance, so ax_TerminateAssemblyTable would not find it; it
        // has to be freed here.
        ax_FreeInstance(&pzInstance);
        return ax_Fail(acName, 42, "more records than the group announced");
    }
    // nRecord - 1 is the place st_Enter has just filled. aiInstanceRecord and aiContent run in
    // parallel, so nInstance may grow only after both are written. They need no bounds check of
    // their own: each is as long as the table, and st_Enter has already refused a full one.
    pzTable->aiInstanceRecord[pzTable->nInstance] = pzTable->nRecord - 1;
    pzTable->aiContent[pzTable->nInstance++] = ai[0];
    return 0;
}

// Reads the lines after an assembly's head: the number of children, the name and the list of child
// references. The references are stored unchecked; ax_ConstructAssemblies tests them.
int st_ReadAssembly(int32_t iId, KelRecordLineReader& zIn, AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ReadAssembly";
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 11, ST_FGETS);
    int32_t nChild = 0;
    if (vuq::st_ScanInts(zIn.Text(), 0, 1, &nChild) != 1)
        return ax_Fail(acName, 11, ST_NUMBERS);
    // A negative count is taken as an assembly without children.
    if (nChild < 0)
        nChild = 0;
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 21, ST_FGETS);
    std::string strName;
    if (st_CutName(zIn.Line(), ST_NAME_LENGTH, &strName) != 0)
        return ax_Fail(acName, 22, "ax_StrRightCut");
    std::vector<int32_t> vChild;
    const int iRc = vuq::st_ReadIntList(zIn, nChild, false, &vChild);
    if (iRc == vuq::ST_LIST_COUNT)
        return ax_Fail(acName, 31, "a count the rest of the file cannot hold");
    if (iRc != vuq::ST_LIST_OK)
        return ax_Fail(acName, 32, ST_FGETS);
    // The table holds plain arrays released through ax_free, so the list is copied out of the
    // vector. Without children the pointer stays null, which is fine because anChild is then 0 and
    // the entry is never indexed.
    int32_t* aiChild = nullptr;
    if (nChild > 0) {
        if (!st_Allocate(nChild, &aiChild))
            return ax_Fail(acName, 31, "ax_calloc");
        std::memcpy(aiChild, vChild.data(), sizeof(int32_t) * static_cast<size_t>(nChild));
    }
    AX_ELEMENT* pzAssembly = nullptr;
    if (ax_CreateAssembly(iId, 0, nullptr, strName.c_str(), &pzAssembly) != 0 || pzAssembly == nullptr) {
        st_Free(&aiChild);
        return ax_Fail(acName, 22, "ax_CreateAssembly");
    }
    if (!st_Enter(pzTable, pzAssembly)) {
        st_Free(&aiChild);
        return ax_Fail(acName, 23, "more records than the group announced");
    }
    // From here on the table owns the child array, and ax_TerminateAssemblyTable frees it. On the
    // failure paths above it still belonged to this function.
    const int32_t k = pzTable->nAssembly++;
    pzTable->aiAssemblyRecord[k] = pzTable->nRecord - 1;
    pzTable->anChild[k] = nChild;
    pzTable->aaiChild[k] = aiChild;
    return 0;
}

// Creates the body before reading its lines, then fills in name, file and load flag. The body's
// own geometry is not read here.
int st_ReadBody(int32_t iId, KelRecordLineReader& zIn, AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ReadBody";
    AX_ELEMENT* pzExisting = nullptr;
    // An id already in use is replaced by the highest one plus 1: if id 3 is taken and the highest
    // is 12, the new body gets 13. References are not affected, since they count records and do
    // not use ids.
    if (ax_ckbdid(iId, &pzExisting) == 0 && pzExisting != nullptr) {
        int iMax = 0;
        ax_mxbdid(&iMax);
        iId = iMax + 1;
    }
    _AX_BODY* pzBody = nullptr;
    if (ax_addbdy(iId, -1, 1, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 1, "ax_addbdy");
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 11, ST_FGETS);
    int32_t iSeparated = 0;
    if (vuq::st_ScanInts(zIn.Text(), 0, 1, &iSeparated) != 1)
        return ax_Fail(acName, 11, ST_NUMBERS);
    // 0 means that the body is in this file; any other value means a file of its own, and one more
    // line with that file's name follows the body's name.
    pzBody->iInputFileType = iSeparated == 0 ? ST_BODY_IN_THIS_FILE : ST_BODY_IN_OWN_FILE;
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 21, ST_FGETS);
    std::string strName;
    if (st_CutName(zIn.Line(), ST_NAME_LENGTH, &strName) != 0)
        return ax_Fail(acName, 22, "ax_StrRightCut");
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0 || pzKxmBody.IsNull())
        return ax_Fail(acName, 23, "ax_SetBodyName");
    pzKxmBody->SetBodyName(strName);
    if (pzBody->iInputFileType == ST_BODY_IN_OWN_FILE) {
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 31, ST_FGETS);
        std::string strFile;
        if (st_CutName(zIn.Line(), ST_FILE_NAME_LENGTH, &strFile) != 0)
            return ax_Fail(acName, 32, "ax_StrRightCut");
        // The body file lies beside the model's file, under a plain name.
        if (!vuq::KelIsPlainFileName(strFile) || strFile.size() >= sizeof(pzBody->acInputFileName))
            return ax_Fail(acName, 33, "the body file name is not a plain file name");
        // Copies the terminator too; the size check above has made sure that there is room for it.
        std::memcpy(pzBody->acInputFileName, strFile.c_str(), strFile.size() + 1);
    }
    if (ax_SetBodyLoadF(pzBody, 0) != 0)
        return ax_Fail(acName, 34, "ax_SetBodyLoadF");
    if (!st_Enter(pzTable, pzBody))
        return ax_Fail(acName, 35, "more records than the group announced");
    pzTable->aiBodyRecord[pzTable->nBody++] = pzTable->nRecord - 1;
    return 0;
}

} // namespace

// With n of 0 or less the table is just zeroed and nothing is released, which suits a fresh table.
// With a positive n the old contents are released first, so the table must already be zeroed or
// validly filled: its pointers and counts are read.
int ax_InitializeAssemblyTable(int32_t n, AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_InitializeAssemblyTable";
    if (pzTable == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    if (n <= 0) {
        std::memset(pzTable, 0, sizeof(*pzTable));
        return 0;
    }
    ax_TerminateAssemblyTable(pzTable);
    // Each array gets n places because all the records might be of one kind. When one allocation
    // fails, the arrays made before it stay in the table for ax_TerminateAssemblyTable to free.
    if (!st_Allocate(n, &pzTable->apzElement))
        return ax_Fail(acName, 11, "ax_calloc");
    if (!st_Allocate(n, &pzTable->aiBodyRecord))
        return ax_Fail(acName, 12, "ax_calloc");
    if (!st_Allocate(n, &pzTable->aiAssemblyRecord))
        return ax_Fail(acName, 13, "ax_calloc");
    if (!st_Allocate(n, &pzTable->anChild))
        return ax_Fail(acName, 14, "ax_calloc");
    if (!st_Allocate(n, &pzTable->aaiChild))
        return ax_Fail(acName, 15, "ax_calloc");
    if (!st_Allocate(n, &pzTable->aiInstanceRecord))
        return ax_Fail(acName, 16, "ax_calloc");
    if (!st_Allocate(n, &pzTable->aiContent))
        return ax_Fail(acName, 17, "ax_calloc");
    // Set last: until all the arrays exist the capacity is 0 and st_Enter takes nothing.
    pzTable->nCapacity = n;
    return 0;
}

// Frees the arrays and those instances that nothing holds; bodies and assemblies are left as they
// are. A zeroed table is accepted, and the counts end at 0, so the table can be filled again.
void ax_TerminateAssemblyTable(AX_ASSEMBLY_TABLE* pzTable)
{
    if (pzTable == nullptr)
        return;
    // Instances of a group that was refused before they were tied belong
    // to nothing: they go with the table.
    if (pzTable->apzElement != nullptr && pzTable->aiInstanceRecord != nullptr)
        for (int32_t i = 0; i < pzTable->nInstance; ++i) {
            AX_ELEMENT*& pzInstance = pzTable->apzElement[pzTable->aiInstanceRecord[i]];
            if (pzInstance == nullptr)
                continue;
            bool bHeld = false;
            for (int iList : {AX_LIST_ASSEMBLY_ASMINST, AX_LIST_BODY_ASMINST, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST}) {
                AX_ELEMENT* pzParent = nullptr;
                // A failed lookup counts as held. In doubt the instance is kept, because freeing
                // one that is still in a list would leave that list pointing at released memory.
                if (ax_GetParentElement(pzInstance, iList, &pzParent) != 0 || pzParent != nullptr)
                    bHeld = true;
            }
            if (!bHeld)
                ax_FreeInstance(&pzInstance);
        }
    // The child arrays go first, as their addresses are lost once aaiChild itself is freed.
    if (pzTable->aaiChild != nullptr)
        for (int32_t i = 0; i < pzTable->nAssembly; ++i)
            st_Free(&pzTable->aaiChild[i]);
    st_Free(&pzTable->apzElement);
    st_Free(&pzTable->aiBodyRecord);
    st_Free(&pzTable->aiAssemblyRecord);
    st_Free(&pzTable->anChild);
    st_Free(&pzTable->aaiChild);
    st_Free(&pzTable->aiInstanceRecord);
    st_Free(&pzTable->aiContent);
    pzTable->nRecord = pzTable->nCapacity = pzTable->nBody = pzTable->nAssembly = pzTable->nInstance = 0;
}

// Reads one body record from the file's current position. The head line must have been read
// already, as iId comes from it, and the table needs a free place, so it must have been
// initialized for at least one record.
int ax_ReadBody(int32_t iId, FILE* pzFile, AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ReadBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTable == nullptr)
            return ax_Fail(acName, 1, "NULL Pointer");
        KelRecordLineReader zIn(pzFile);
        return st_ReadBody(iId, zIn, pzTable);
    });
}

int ax_ReadAssembly(int32_t iId, FILE* pzFile, AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ReadAssembly";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTable == nullptr)
            return ax_Fail(acName, 1, "NULL Pointer");
        KelRecordLineReader zIn(pzFile);
        return st_ReadAssembly(iId, zIn, pzTable);
    });
}

int ax_ReadInstance(int32_t iId, FILE* pzFile, AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ReadInstance";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTable == nullptr)
            return ax_Fail(acName, 1, "NULL Pointer");
        KelRecordLineReader zIn(pzFile);
        return st_ReadInstance(iId, zIn, pzTable);
    });
}

// Fills the table from a whole group: the head line with the count, the records, the end line.
// After a failure the table keeps what was read so far, and the caller still has to terminate it.
int ax_ReadAllAssemblies(FILE* pzFile, AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ReadAllAssemblies";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTable == nullptr)
            return ax_Fail(acName, 1, "NULL Pointer");
        KelRecordLineReader zIn(pzFile);
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 11, ST_FGETS);
        int32_t ai[2] = {0, 0};
        if (vuq::st_ScanInts(zIn.Text(), 8, 2, ai) != 2)
            return ax_Fail(acName, 11, ST_NUMBERS);
        // Only the second number of the head line is used. It is held against what is left of the
        // file before any array is sized by it, so a damaged count cannot ask for a huge
        // allocation.
        const int32_t nRecord = ai[1];
        // A record takes its head line of two numbers at the least.
        if (nRecord < 0 || !zIn.CanHold(nRecord, 4))
            return ax_Fail(acName, 12, "a count the rest of the file cannot hold");
        // An empty group leaves the table as the caller passed it, so it should be zeroed
        // beforehand. The end line is still required.
        if (nRecord > 0 && ax_InitializeAssemblyTable(nRecord, pzTable) != 0)
            return ax_Fail(acName, 12, "ax_InitializeAssemblyTable");
        for (int32_t i = 0; i < nRecord; ++i) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 21, ST_FGETS);
            int32_t aiHead[2] = {0, 0};
            if (vuq::st_ScanInts(zIn.Text(), 8, 2, aiHead) != 2)
                return ax_Fail(acName, 21, ST_NUMBERS);
            switch (aiHead[1]) {
            case AX_RECORD_KIND_BODY:
                if (st_ReadBody(aiHead[0], zIn, pzTable) != 0)
                    return ax_Fail(acName, 31, "ax_ReadBody");
                break;
            case AX_RECORD_KIND_ASSEMBLY:
                if (st_ReadAssembly(aiHead[0], zIn, pzTable) != 0)
                    return ax_Fail(acName, 32, "ax_ReadAssembly");
                break;
            case AX_RECORD_KIND_INSTANCE:
                if (st_ReadInstance(aiHead[0], zIn, pzTable) != 0)
                    return ax_Fail(acName, 33, "ax_ReadInstance");
                break;
            // The null entry keeps the numbering intact: in a group of a body, an unknown record
            // and an instance, the instance is still number 3. There is room for it, since the
            // table was sized to the same count the loop runs to.
            default:
                // A record of no kind is its head line alone.
                st_Enter(pzTable, nullptr);
                break;
            }
        }
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 41, ST_FGETS);
        // This also catches a count that is too small: with 2 announced and 3 present, the head
        // line of the third is found here in place of the end.
        if (!vuq::st_IsGroupEnd(zIn.Text()))
            return ax_Fail(acName, 41, "the group does not end after its records");
        return 0;
    });
}

// Works in three steps: check all references, look for cycles, then tie. The first two change
// nothing in the elements, so a group refused there leaves its instances without a parent, and
// ax_TerminateAssemblyTable frees them.
int ax_ConstructAssemblies(AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ConstructAssemblies";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTable == nullptr)
            return ax_Fail(acName, 1, "NULL Pointer");
        const int32_t nRecord = pzTable->nRecord;
        // The element a reference names, of the wanted type; null when the
        // reference names no record of the group or one of another kind.
        auto referenced = [&](int32_t iRef, std::initializer_list<int> lType) -> AX_ELEMENT* {
            // References count from 1, so with 5 records 1 to 5 are valid and 0 is refused.
            if (iRef < 1 || iRef > nRecord)
                return nullptr;
            AX_ELEMENT* pz = pzTable->apzElement[iRef - 1];
            if (pz == nullptr)
                return nullptr;
            for (int i : lType)
                if (pz->m_eTypeSelf == i)
                    return pz;
            return nullptr;
        };
        // Every reference is checked before anything is tied, so that a bad
        // group leaves no half-built structure.
        std::vector<int32_t> vParentOf(static_cast<size_t>(nRecord), -1);
        for (int32_t a = 0; a < pzTable->nAssembly; ++a)
            for (int32_t c = 0; c < pzTable->anChild[a]; ++c) {
                const int32_t iRef = pzTable->aaiChild[a][c];
                if (referenced(iRef, {AX_TYPE_ASMINST}) == nullptr)
                    return ax_Fail(acName, 1, "a child reference names no instance of the group");
                // An instance listed twice by the same assembly is refused here as well.
                if (vParentOf[iRef - 1] >= 0)
                    return ax_Fail(acName, 1, "an instance is the child of two assemblies");
                vParentOf[iRef - 1] = a;
            }
        // Turns a record's index into its index among the assemblies; -1 marks a record that is
        // not an assembly. The walk below uses it to tell sub-assemblies from bodies.
        std::vector<int32_t> vAssemblyOf(static_cast<size_t>(nRecord), -1);
        for (int32_t a = 0; a < pzTable->nAssembly; ++a)
            vAssemblyOf[pzTable->aiAssemblyRecord[a]] = a;
        for (int32_t i = 0; i < pzTable->nInstance; ++i) {
            if (referenced(pzTable->aiContent[i], {AX_TYPE_BODY, AX_TYPE_ASSEMBLY}) == nullptr)
                return ax_Fail(acName, 2, "an instance shows no body or assembly of the group");
            // An instance no assembly holds would be reachable from nothing
            // that frees it.
            if (vParentOf[pzTable->aiInstanceRecord[i]] < 0)
                return ax_Fail(acName, 2, "an instance is the child of no assembly of the group");
        }
        // An assembly may not show itself through its instances: walked
        // depth first with the assemblies on the way marked.
        std::vector<int32_t> vContentOf(static_cast<size_t>(nRecord), -1);
        for (int32_t i = 0; i < pzTable->nInstance; ++i)
            vContentOf[pzTable->aiInstanceRecord[i]] = pzTable->aiContent[i] - 1;
        // ST_ON_WAY marks assemblies on the current path, ST_DONE those whose whole content has
        // been walked. Meeting a done one again is allowed, since several instances may show the
        // same assembly; only one still on the way closes a cycle.
        enum : char { ST_NEW, ST_ON_WAY, ST_DONE };
        std::vector<char> vState(static_cast<size_t>(pzTable->nAssembly), ST_NEW);
        for (int32_t aStart = 0; aStart < pzTable->nAssembly; ++aStart) {
            if (vState[aStart] != ST_NEW)
                continue;
            // Each entry is an assembly and the index of its next child. Keeping the path in a
            // vector means that deep nesting in a file cannot exhaust the call stack.
            std::vector<std::pair<int32_t, int32_t>> vStack{{aStart, 0}};
            vState[aStart] = ST_ON_WAY;
            while (!vStack.empty()) {
                // Both values are copied, not referenced, because the emplace_back below may move
                // the vector's storage.
                const int32_t a = vStack.back().first;
                const int32_t c = vStack.back().second++;
                if (c >= pzTable->anChild[a]) {
                    vState[a] = ST_DONE;
                    vStack.pop_back();
                    continue;
                }
                // Goes from child reference to instance record, to content record, to assembly
                // index. If record 1 is an assembly whose child is record 2, and that instance
                // shows 1, this gives vContentOf[1] = 0 and vAssemblyOf[0] = 0: the assembly being
                // walked, so the group is refused. The indices are valid because the references
                // were checked above.
                const int32_t iSub = vAssemblyOf[vContentOf[pzTable->aaiChild[a][c] - 1]];
                if (iSub < 0)
                    continue;
                if (vState[iSub] == ST_ON_WAY)
                    return ax_Fail(acName, 3, "an assembly shows itself through its instances");
                if (vState[iSub] == ST_NEW) {
                    vState[iSub] = ST_ON_WAY;
                    vStack.emplace_back(iSub, 0);
                }
            }
        }
        // Instances are appended in the order the file lists them. Once in an assembly's list an
        // instance has a parent, so ax_TerminateAssemblyTable no longer frees it.
        for (int32_t a = 0; a < pzTable->nAssembly; ++a) {
            AX_ELEMENT* pzAssembly = pzTable->apzElement[pzTable->aiAssemblyRecord[a]];
            for (int32_t c = 0; c < pzTable->anChild[a]; ++c)
                if (ax_PushBack(pzTable->apzElement[pzTable->aaiChild[a][c] - 1], pzAssembly,
                                AX_LIST_ASSEMBLY_ASMINST) != 0)
                    return ax_Fail(acName, 1, "ax_AttachAssemblyInstance");
        }
        // The content references were checked above to name a body or an assembly, so the element
        // looked up here is not null.
        for (int32_t i = 0; i < pzTable->nInstance; ++i)
            if (ax_AttachInstanceContent(pzTable->apzElement[pzTable->aiInstanceRecord[i]],
                                         pzTable->apzElement[pzTable->aiContent[i] - 1]) != 0)
                return ax_Fail(acName, 2, "ax_AttachInstanceContent");
        // Every assembly was made a top assembly; those an instance shows
        // were taken out again.
        return 0;
    });
}
