/*
 * Reads the group of body, assembly and instance records from a model file into a table.
 * ax_ReadAllAssemblies takes the announced count, sizes the table, reads each record by the kind
 * in its head line and then expects the end of the group. Bodies are created in the model and
 * entered in the table, while assembly and instance records are read to their end and then
 * refused, which stops the whole group. ax_ConstructAssemblies comes after the reading, and
 * ax_TerminateAssemblyTable releases what the table holds.
 */
#include "vuq_file/ax_ReadAllAssemblies.h"

#include "vuq_file/ax_RecordLayout.h"
#include "vuq_file/st_RecordReader.h"

#include "vuq_access/ax_BodyData.h"
#include "vuq_element/ax_MaxElementId.h"
#include "vuq_element/ax_addbdy.h"
#include "vuq_element/ax_ckbdid.h"
#include "vuq_qox3/KelPlainFileName.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_assembly/KxmBody.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <string>
#include <vector>

using vuq::KelRecordLineReader;

namespace {

// These two texts serve many steps, so it is the function name and the number given to ax_Fail
// that tell which line of a record failed.
const char* const ST_FGETS = "fgets";
const char* const ST_NUMBERS = "the line does not hold its numbers";

// The two lengths are the most bytes a body name and a body file name may keep. The last two
// values are what iInputFileType of a body is set to.
enum : int32_t {
    ST_NAME_LENGTH = 79,
    ST_FILE_NAME_LENGTH = 259,
    ST_MATRIX_LINES = 4,
    ST_BODY_IN_THIS_FILE = 1,
    ST_BODY_IN_OWN_FILE = 2,
};

// The local void pointer gives ax_free the argument type it wants without a cast of T**. The
// caller's pointer is set to null afterwards, so the table keeps no address of freed memory.
template <class T>
void st_Free(T** pp)
{
    void* p = *pp;
    ax_free(&p);
    *pp = nullptr;
}

// On failure the target pointer is left as it was. In ax_InitializeAssemblyTable that is null,
// because the table has just been emptied.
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
    // ax_StrRightCut works on a writable C string, so the line is copied and given its ending
    // zero. The result is taken up to the first zero byte.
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
    // A table of capacity 0 refuses its first record. Records take their slots in the order they
    // are entered, and the body list refers to them by that slot.
    if (pz->nRecord >= pz->nCapacity)
        return false;
    pz->apzElement[pz->nRecord++] = pzElement;
    return true;
}

// Reads the lines of a record that the kernel cannot make yet.
int st_ReadInstanceLines(const char* acName, KelRecordLineReader& zIn)
{
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 11, ST_FGETS);
    int32_t ai[4] = {0, 0, 0, 0};
    // Four numbers are looked for but three are enough, so the last one may be missing and then
    // stays 0.
    if (vuq::st_ScanInts(zIn.Text(), 8, 4, ai) < 3)
        return ax_Fail(acName, 11, ST_NUMBERS);
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 21, ST_FGETS);
    for (int i = 0; i < ST_MATRIX_LINES; ++i) {
        // The twelve matrix numbers are read only to check them and to move past their lines.
        // Nothing keeps them.
        double ad[3];
        if (vuq::st_ReadReals(zIn, 3, ad) != vuq::ST_LIST_OK)
            return ax_Fail(acName, 31, ST_FGETS);
    }
    return 0;
}

int st_ReadAssemblyLines(const char* acName, KelRecordLineReader& zIn)
{
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 11, ST_FGETS);
    int32_t nChild = 0;
    if (vuq::st_ScanInts(zIn.Text(), 0, 1, &nChild) != 1)
        return ax_Fail(acName, 11, ST_NUMBERS);
    // A negative child count is read as no children, so the list below is then asked for 0
    // numbers.
    if (nChild < 0)
        nChild = 0;
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 21, ST_FGETS);
    std::vector<int32_t> vChild;
    const int iRc = vuq::st_ReadIntList(zIn, nChild, false, &vChild);
    // A count that the list reader refuses gets code 31, apart from the 32 for numbers that are
    // missing or broken.
    if (iRc == vuq::ST_LIST_COUNT)
        return ax_Fail(acName, 31, "ax_calloc");
    if (iRc != vuq::ST_LIST_OK)
        return ax_Fail(acName, 32, ST_FGETS);
    return 0;
}

// The records the kernel cannot make yet are read whole and refused.
int st_ReadAssembly(KelRecordLineReader& zIn)
{
    static const char* const acName = "ax_ReadAssembly";
    // A damaged record is reported with the code of its bad line, and 22 means that the record
    // itself was in order. Neither way returns 0, so an assembly record always makes
    // ax_ReadAllAssemblies fail with 32.
    if (const int iRc = st_ReadAssemblyLines(acName, zIn))
        return iRc;
    return ax_Fail(acName, 22, "ax_CreateAssembly: assembly creation is not available");
}

int st_ReadInstance(KelRecordLineReader& zIn)
{
    static const char* const acName = "ax_ReadInstance";
    // As with assemblies, 41 is reached only when all lines of the record could be read, and 0 is
    // never returned.
    if (const int iRc = st_ReadInstanceLines(acName, zIn))
        return iRc;
    return ax_Fail(acName, 41, "ax_CreateAssemblyInstance: instance creation is not available");
}

int st_ReadBody(int32_t iId, KelRecordLineReader& zIn, AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ReadBody";
    AX_ELEMENT* pzExisting = nullptr;
    // An id that is already in use is replaced by one above the highest body id. With 5 taken and
    // 12 the highest, the new body gets 13, so the id in the file is not always the id in the
    // model.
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
    // Only 0 means that the body is in this file. Any other number makes the record one line
    // longer, with the name of the body's own file.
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
        // This line may be read only for a body in its own file. For other bodies it would swallow
        // the head line of the next record.
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 31, ST_FGETS);
        std::string strFile;
        if (st_CutName(zIn.Line(), ST_FILE_NAME_LENGTH, &strFile) != 0)
            return ax_Fail(acName, 32, "ax_StrRightCut");
        // The body file lies beside the model's file, under a plain name.
        if (!vuq::KelIsPlainFileName(strFile) || strFile.size() >= sizeof(pzBody->acInputFileName))
            return ax_Fail(acName, 33, "the body file name is not a plain file name");
        // The size check above keeps one byte free for the ending zero, which is the extra byte
        // copied here. A name of 10 bytes copies 11.
        std::memcpy(pzBody->acInputFileName, strFile.c_str(), strFile.size() + 1);
    }
    if (ax_SetBodyLoadF(pzBody, 0) != 0)
        return ax_Fail(acName, 34, "ax_SetBodyLoadF");
    // The body enters the table last, so the table lists only bodies whose whole record was read
    // and accepted.
    if (!st_Enter(pzTable, pzBody))
        return ax_Fail(acName, 35, "more records than the group announced");
    // st_Enter has already moved nRecord on, so the body's slot is one below it, and the third
    // record is noted as 2. The body list has as many places as the table has records and gains at
    // most one entry per record, so it needs no check of its own.
    pzTable->aiBodyRecord[pzTable->nBody++] = pzTable->nRecord - 1;
    return 0;
}

} // namespace

// With n above 0 the old arrays are freed first, so the pointers and counts of the table must be
// valid or zero on entry. A call with n of 0 or less only clears the struct and frees nothing,
// which suits a table that has just been declared.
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
    // The capacity is set only when all seven arrays exist. If one allocation fails it stays 0,
    // and the arrays made so far remain in the table for ax_TerminateAssemblyTable to free.
    pzTable->nCapacity = n;
    return 0;
}

void ax_TerminateAssemblyTable(AX_ASSEMBLY_TABLE* pzTable)
{
    if (pzTable == nullptr)
        return;
    // The child lists must go before the array that holds their addresses, and before nAssembly,
    // which says how many there are, is set to 0.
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
    // With all counts at 0 and all pointers null the table can be sized again or terminated a
    // second time.
    pzTable->nRecord = pzTable->nCapacity = pzTable->nBody = pzTable->nAssembly = pzTable->nInstance = 0;
}

// Expects the file to stand just after the record's head line, as the id from that line comes in
// as iId. The table must have been sized before, or the body is refused when it is entered.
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

// The id and the table are not used, because no assembly is created or entered. A null table is
// therefore not reported here as it is in ax_ReadBody.
int ax_ReadAssembly(int32_t iId, FILE* pzFile, AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ReadAssembly";
    return KXU_GUARD_RC(acName, 99, [&] {
        (void)iId;
        (void)pzTable;
        KelRecordLineReader zIn(pzFile);
        return st_ReadAssembly(zIn);
    });
}

int ax_ReadInstance(int32_t iId, FILE* pzFile, AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ReadInstance";
    return KXU_GUARD_RC(acName, 99, [&] {
        (void)iId;
        (void)pzTable;
        KelRecordLineReader zIn(pzFile);
        return st_ReadInstance(zIn);
    });
}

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
        // The count comes from the file and sizes seven arrays, so it is first compared with what
        // the rest of the file can hold.
        const int32_t nRecord = ai[1];
        // A record takes its head line of two numbers at the least.
        if (nRecord < 0 || !zIn.CanHold(nRecord, 4))
            return ax_Fail(acName, 12, "a count the rest of the file cannot hold");
        // A group of 0 records does not touch the table, which keeps what the caller had in it.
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
                // The caller gets 31 here, not the code of the step that failed inside the record,
                // which went to ax_Fail before.
                if (st_ReadBody(aiHead[0], zIn, pzTable) != 0)
                    return ax_Fail(acName, 31, "ax_ReadBody");
                break;
            case AX_RECORD_KIND_ASSEMBLY:
                if (st_ReadAssembly(zIn) != 0)
                    return ax_Fail(acName, 32, "ax_ReadAssembly");
                break;
            case AX_RECORD_KIND_INSTANCE:
                if (st_ReadInstance(zIn) != 0)
                    return ax_Fail(acName, 33, "ax_ReadInstance");
                break;
            // The empty slot keeps later records at the index they have in the group. The result
            // needs no test, since the table has one slot for each announced record and each turn
            // of the loop enters at most one.
            default:
                // A record of no kind is its head line alone.
                st_Enter(pzTable, nullptr);
                break;
            }
        }
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 41, ST_FGETS);
        // Reached at once when the group has 0 records. It also catches a count that is too low,
        // because the line read here would then belong to a further record.
        if (!vuq::st_IsGroupEnd(zIn.Text()))
            return ax_Fail(acName, 41, "the group does not end after its records");
        return 0;
    });
}

// A table that holds only bodies has nothing to link, so it passes with 0 and is left unchanged.
int ax_ConstructAssemblies(AX_ASSEMBLY_TABLE* pzTable)
{
    static const char* const acName = "ax_ConstructAssemblies";
    if (pzTable == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    // Assemblies and instances cannot be made yet, so none can be in the
    // table; a table that holds some was not filled by this reader.
    if (pzTable->nAssembly > 0 || pzTable->nInstance > 0)
        return ax_Fail(acName, 1, "ax_AttachAssemblyInstance: assembly linking is not available");
    return 0;
}
