/*
 * Writes the bodies, assemblies, instances and attributes of a model as numbered text records,
 * framed by group head and group end lines. Each record writer first collects its values, then
 * builds the text in a KelRecordText and writes it in one call, so a failed lookup leaves no
 * partial record. Records refer to each other by the index stored on the elements, so an element
 * must be numbered before a record names it. The assembly group therefore numbers bodies first and
 * nested assemblies from the inside out, and attribute records rely on the indices their related
 * elements already carry.
 */
#include "vuq_file/record_file/ax_WriteAttributeRecords.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/ax_wrtall2.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"
#include "vuq_file/record_file/st_RecordGeometry.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/conversion/ax_HandleReferenceId.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using vuq::st_RecordHandle;
using vuq::st_RecordId;
using vuq::st_RecordList;
using vuq::st_RecordObject;

namespace {

// Reported wherever the text of a record, a group head or a group end cannot be written.
const char* const ST_FILE_WRITING_ERROR = "file writing error";

// Related-element codes of attribute records.
enum : int32_t {
    ST_REL_OTHER = 100,
    ST_REL_VERTEX = 200,
    ST_REL_EDGE = 300,
    ST_REL_TSUR = 400,
    ST_REL_FACE = 600,
    ST_REL_VOLUME = 700,
    ST_REL_ATTRIBUTE = 1000,
    ST_REL_BODY = 10200,
    ST_REL_ASSEMBLY = 10201,
    ST_REL_INSTANCE = 10202,
    ST_REL_REFERENCE = 10301,
};

// Types from ST_ATTR_CHECK_FIRST to ST_ATTR_CHECK_LAST, both included, get their related elements
// replaced before writing. ST_ATTR_ASSEMBLY_OFFSET marks an assembly's attribute within the type
// field itself: type 29 owned by an assembly is written as 100029.
enum : int32_t {
    ST_ATTR_TYPE_NO_RELATION = 3,
    ST_ATTR_TYPE_REFERRING = 29,
    ST_ATTR_CHECK_FIRST = 100,
    ST_ATTR_CHECK_LAST = 220,
    ST_ATTR_ASSEMBLY_OFFSET = 100000,
};

const char* const ST_REFERRED_PREFIX = "REFERRED_ELEMENT_IN_BODY";

// A reader takes the first lines of a record as data items, as many as the
// (written) type has data records, or all of them for a type without a
// count; the rest are properties. The record reads back as written only when
// that count splits its lines where the writer put the data items.
bool st_ReaderTakesTheDataAsWritten(int32_t iWrittenType, int nData, size_t nProperty)
{
    // The written type, with any assembly offset, is asked, because that is the number the reader
    // will see.
    const int32_t nBase = mox::KxmEnumAttributeType(iWrittenType).GetQox2DataLenBase();
    if (nBase < 0)
        return true;
    // With a base of 3, three data items fit with any number of properties, and two fit only
    // without properties. Two items and one property would read the property as the third item; a
    // fourth item would read as a property.
    return nData == nBase || (nData < nBase && nProperty == 0);
}

// acName is the calling writer, so the error is reported under its name. AX_ATTR_RC_WRITE keeps a
// failed write apart from the numbered lookup errors.
int st_Write(const char* acName, FILE* pzFile, const KelRecordText& zText)
{
    if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
        return ax_Fail(acName, AX_ATTR_RC_WRITE, ST_FILE_WRITING_ERROR);
    return 0;
}

// A name as the record's name field holds it: the whole name in the ANSI
// code page, which KelRecordText::Name then cuts.
template <class F>
bool st_RecordName(F fnGet, std::string* pstrName)
{
    // The getter is called twice: with size 0 and no buffer to learn the length, then with room
    // for the text and its terminator. A name of 10 bytes gets a buffer of 11. On failure pstrName
    // keeps its old value.
    int nLength = 0;
    if (fnGet(0, &nLength, nullptr) != 0 || nLength < 0)
        return false;
    std::vector<char> vcName(static_cast<size_t>(nLength) + 1, '\0');
    if (fnGet(nLength + 1, &nLength, vcName.data()) != 0)
        return false;
    *pstrName = ax_RecordAcpText(vcName.data());
    return true;
}

// The elements a list function hands out, the block freed.
template <class F>
bool st_Elements(F fnGet, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = fnGet(&n, &apz);
    // The list is emptied before the result is looked at, so a failed call never leaves elements
    // of an earlier one. A null block with return code 0 counts as a valid empty list.
    pv->clear();
    if (iRc == 0 && apz != nullptr)
        pv->assign(apz, apz + n);
    // The block is released on the failure path too. Only the array goes; the pointers copied into
    // pv still refer to the model's elements.
    void* p = apz;
    ax_free(&p);
    return iRc == 0;
}

// ---- 102 group ----

bool st_Bodies(std::vector<AX_ELEMENT*>* pv)
{
    return st_Elements([](int* pn, AX_ELEMENT*** papz) { return ax_GetModelAllBody(ax_GetModel(), pn, papz); }, pv);
}

bool st_TopAssemblies(std::vector<AX_ELEMENT*>* pv)
{
    return st_Elements([](int* pn, AX_ELEMENT*** papz) { return ax_GetModelAllAssembly(ax_GetModel(), pn, papz); },
                       pv);
}

bool st_ChildInstances(AX_ELEMENT* pzAssembly, std::vector<AX_ELEMENT*>* pv)
{
    return st_Elements(
        [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), pn, papz);
        },
        pv);
}

// The assembly an instance places, or null.
AX_ELEMENT* st_PlacedAssembly(AX_ELEMENT* pzInstance)
{
    // A failed lookup and a content that is not an assembly both give null, so the callers treat
    // such an instance as having nothing below it.
    unsigned char ucType = 0;
    AX_ELEMENT* pzContent = nullptr;
    if (ax_GetInstanceContent(pzInstance, &ucType, &pzContent) != 0 || ucType != AX_TYPE_ASSEMBLY)
        return nullptr;
    return pzContent;
}

// Walks depth first and lists each assembly before what it contains. If A holds i1 and i2, both
// placing B, and B holds i3, the assemblies come out as A, B and the instances as i1, i3, i2.
bool st_CollectFrom(AX_ELEMENT* pzAssembly, std::set<AX_ELEMENT*>* pSeen, std::vector<AX_ELEMENT*>* pvAssembly,
                    std::vector<AX_ELEMENT*>* pvInstance)
{
    // An assembly met again is no error here. Its instances are already listed, and stopping also
    // ends the walk if an assembly contains itself.
    if (!pSeen->insert(pzAssembly).second)
        return true;
    pvAssembly->push_back(pzAssembly);
    std::vector<AX_ELEMENT*> vInstance;
    if (!st_ChildInstances(pzAssembly, &vInstance))
        return false;
    for (AX_ELEMENT* pzInstance : vInstance) {
        pvInstance->push_back(pzInstance);
        AX_ELEMENT* pzSub = st_PlacedAssembly(pzInstance);
        if (pzSub != nullptr && !st_CollectFrom(pzSub, pSeen, pvAssembly, pvInstance))
            return false;
    }
    return true;
}

// The written assemblies: an instance's assembly first (recursively), then
// the instance, then after all instances the assembly itself.
struct StAssemblyWriter {
    FILE* pzFile;
    // The last index given out, raised before each use; it starts at the number of bodies. With
    // two bodies and A holding i1, which places B, which holds i2 of a body, the numbers are i2 3,
    // B 4, i1 5, A 6.
    int32_t iNext;
    int iRc = 0;
    // Assemblies whose instances are being written: one met again places
    // itself, which no record could express.
    std::set<AX_ELEMENT*> setOpen = {};

    // Expects an assembly whose index is negative, the mark for not yet written. Returns false on
    // the first failure, and the records written until then stay in the file.
    bool WriteAssembly(AX_ELEMENT* pzAssembly)
    {
        // The index cannot catch an assembly that contains itself, since it stays negative until
        // the instances are done. Without this set the recursion would not end.
        if (!setOpen.insert(pzAssembly).second)
            return Fail(ax_Fail("st_WriteSubAssembly", 3, "an assembly places itself"));
        std::vector<AX_ELEMENT*> vInstance;
        if (!st_ChildInstances(pzAssembly, &vInstance))
            return Fail(ax_Fail("st_WriteSubAssembly", 1, "ax_GetAssemblyChildInstance"));
        for (AX_ELEMENT* pzInstance : vInstance) {
            AX_ELEMENT* pzSub = st_PlacedAssembly(pzInstance);
            // The instance record names its content by index, so a placed assembly needs its
            // number and record first. One that already has an index was written for an earlier
            // instance and is only referred to.
            if (pzSub != nullptr && st_RecordId(pzSub) < 0 && !WriteAssembly(pzSub))
                return false;
            // The index is set just before the write, because ax_WriteInstance reads it back from
            // the element.
            if (ax_setidx(pzInstance, ++iNext) != 0)
                return Fail(ax_Fail("st_WriteSubAssemblyInstance", 1, "ax_setidx"));
            if (const int iWrite = ax_WriteInstance(pzFile, pzInstance))
                return Fail(iWrite);
        }
        // Only the assemblies on the current path stay in the set. One that is finished may be
        // placed again elsewhere, where its index then stops a second record.
        setOpen.erase(pzAssembly);
        // Numbered last, after its instances, because the assembly record lists their indices.
        if (ax_setidx(pzAssembly, ++iNext) != 0)
            return Fail(ax_Fail("st_WriteSubAssembly", 2, "ax_setidx"));
        if (const int iWrite = ax_WriteAssembly(pzFile, reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly)))
            return Fail(iWrite);
        return true;
    }
    // Lets a failing step store its code and leave in one statement. The outer levels pass a
    // nested false on without calling this again, so the code of the innermost failure is kept.
    bool Fail(int i)
    {
        iRc = i;
        return false;
    }
};

// ---- Attributes ----

struct StRelated {
    // The two lists run in parallel: entry i of both describes the same related element. Adding
    // through st_Add keeps them equally long, which matters because the record states one count
    // for both.
    std::vector<int32_t> vCode;
    std::vector<int32_t> vId;
};

void st_Add(StRelated* pz, int32_t iCode, int32_t iId)
{
    pz->vCode.push_back(iCode);
    pz->vId.push_back(iId);
}

bool st_IsEmptyList(AX_ELEMENT* pzParent, int iListType)
{
    std::vector<AX_ELEMENT*> v;
    // A list that cannot be read gives false, the same as one with entries, so the element is then
    // not taken for a top-level one.
    return st_RecordList(pzParent, iListType, &v) && v.empty();
}

// A body related to its own attribute stands for its top-level elements.
bool st_SubstituteArrayForBody(AX_ELEMENT* pzBody, StRelated* pz)
{
    // iUseList names the list that shows whether something uses the element; -1 means no such
    // test. Volumes are thus taken in any case, while a face with an entry in AX_LIST_FACE_TFACE
    // is left out. The rows also fix the order of the entries, volumes first and vertices last.
    struct {
        int iBodyList;
        int iUseList;
        int32_t iCode;
    } const azKind[] = {{AX_LIST_BODY_VOLUME, -1, ST_REL_VOLUME},
                        {AX_LIST_BODY_FACE, AX_LIST_FACE_TFACE, ST_REL_FACE},
                        {AX_LIST_BODY_TSUR, AX_LIST_TSUR_FACE, ST_REL_TSUR},
                        {AX_LIST_BODY_EDGE, AX_LIST_EDGE_UVC, ST_REL_EDGE},
                        {AX_LIST_BODY_VERTEX, AX_LIST_VERTEX_VXE, ST_REL_VERTEX}};
    for (const auto& zKind : azKind) {
        std::vector<AX_ELEMENT*> v;
        // On failure the entries added so far stay in pz; the caller then gives up the whole
        // record.
        if (!st_RecordList(pzBody, zKind.iBodyList, &v))
            return false;
        for (AX_ELEMENT* p : v)
            if (zKind.iUseList < 0 || st_IsEmptyList(p, zKind.iUseList))
                st_Add(pz, zKind.iCode, st_RecordId(p));
    }
    return true;
}

// Check-error attributes relate elements that have no record of their
// own; those stand for the elements that do.
void st_ModifyAttrRelatedElement(std::vector<AX_ELEMENT*>* pvElement)
{
    // One element may turn into two, so the result is built in a new list and swapped in at the
    // end. The order is kept and repeats are not removed: two loops of one face name that face
    // twice.
    std::vector<AX_ELEMENT*> vOut;
    for (AX_ELEMENT* p : *pvElement) {
        switch (p->m_eTypeSelf) {
        case AX_TYPE_UVCRV: {
            const mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = st_RecordObject<mox::KxmBrepTEdge>(p);
            // The face is reached through the loop that holds the curve. Without a face the curve
            // itself stays in the list, and st_RelatedEntry later writes it as ST_REL_OTHER with
            // id -1.
            AX_ELEMENT* pzFace = pz.IsNull() || pz->GetLoop().IsNull() ? nullptr : st_RecordHandle(pz->GetLoop()->GetFace());
            AX_ELEMENT* pzEdge = pz.IsNull() ? nullptr : st_RecordHandle(pz->GetEdge());
            vOut.push_back(pzFace != nullptr ? pzFace : p);
            // The edge is an addition, not a replacement, so a curve with both gives the face
            // first and then the edge.
            if (pzEdge != nullptr)
                vOut.push_back(pzEdge);
            break;
        }
        case AX_TYPE_LOOP: {
            const mox::KxmSmartPtr<mox::KxmBrepLoop> pz = st_RecordObject<mox::KxmBrepLoop>(p);
            AX_ELEMENT* pzFace = pz.IsNull() ? nullptr : st_RecordHandle(pz->GetFace());
            vOut.push_back(pzFace != nullptr ? pzFace : p);
            std::vector<AX_ELEMENT*> vUvc;
            // The edge of the loop's first curve stands for the whole loop; the other curves add
            // nothing.
            if (st_RecordList(p, AX_LIST_LOOP_UVC, &vUvc) && !vUvc.empty()) {
                const mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = st_RecordObject<mox::KxmBrepTEdge>(vUvc.front());
                if (!pzUvc.IsNull() && !pzUvc->GetEdge().IsNull())
                    vOut.push_back(st_RecordHandle(pzUvc->GetEdge()));
            }
            break;
        }
        case AX_TYPE_SHELL: {
            const mox::KxmSmartPtr<mox::KxmBrepShell> pz = st_RecordObject<mox::KxmBrepShell>(p);
            // Handled like a loop one level up: the volume takes the shell's place, and the face
            // behind the first entry of AX_LIST_SHELL_TFACE follows it.
            AX_ELEMENT* pzVolume = pz.IsNull() ? nullptr : st_RecordHandle(pz->GetVolume());
            vOut.push_back(pzVolume != nullptr ? pzVolume : p);
            std::vector<AX_ELEMENT*> vTFace;
            if (st_RecordList(p, AX_LIST_SHELL_TFACE, &vTFace) && !vTFace.empty()) {
                const mox::KxmSmartPtr<mox::KxmBrepTFace> pzUse = st_RecordObject<mox::KxmBrepTFace>(vTFace.front());
                if (!pzUse.IsNull() && !pzUse->GetFace().IsNull())
                    vOut.push_back(st_RecordHandle(pzUse->GetFace()));
            }
            break;
        }
        default:
            vOut.push_back(p);
            break;
        }
    }
    pvElement->swap(vOut);
}

// The code and id of one related element.
void st_RelatedEntry(AX_ELEMENT* p, int iType, bool bOwnerIsBody, StRelated* pz, bool* pbExpanded)
{
    *pbExpanded = false;
    // In a referring attribute the element is not named by its index but by a reference id, so the
    // entry holds -1. The id is set here because st_WriteAttribute reads it back for the last line
    // of the record. Bodies and attributes go on to the switch and are named by index.
    if (iType == ST_ATTR_TYPE_REFERRING && p->m_eTypeSelf != AX_TYPE_BODY && p->m_eTypeSelf != AX_TYPE_ATTRIBUTE) {
        st_Add(pz, ST_REL_REFERENCE, -1);
        // The reader finds the element again by its reference id.
        if (ax_SetReferenceId(p, nullptr) != 0)
            ax_Warn("st_RelatedEntry", 0, "ax_SetReferenceId");
        // A failed reference id only gives a warning; the entry is already in the list and the
        // record is still written.
        return;
    }
    switch (p->m_eTypeSelf) {
    case AX_TYPE_VERTEX:
        return st_Add(pz, ST_REL_VERTEX, st_RecordId(p));
    case AX_TYPE_EDGE:
        return st_Add(pz, ST_REL_EDGE, st_RecordId(p));
    case AX_TYPE_TSUR:
        return st_Add(pz, ST_REL_TSUR, st_RecordId(p));
    case AX_TYPE_FACE:
        return st_Add(pz, ST_REL_FACE, st_RecordId(p));
    case AX_TYPE_TFACE: {
        const mox::KxmSmartPtr<mox::KxmBrepTFace> pzUse = st_RecordObject<mox::KxmBrepTFace>(p);
        // The entry names the face behind the use and carries the face's index, or -1 if the use
        // has no object.
        return st_Add(pz, ST_REL_FACE, pzUse.IsNull() ? -1 : st_RecordId(st_RecordHandle(pzUse->GetFace())));
    }
    case AX_TYPE_VOLUME:
        return st_Add(pz, ST_REL_VOLUME, st_RecordId(p));
    case AX_TYPE_BODY:
        // Nothing is added here for a body when the attribute's owner is a body. The flag tells
        // the caller to put the body's top-level elements in this place instead.
        if (bOwnerIsBody) {
            *pbExpanded = true;
            return;
        }
        return st_Add(pz, ST_REL_BODY, st_RecordId(p));
    case AX_TYPE_ATTRIBUTE:
        return st_Add(pz, ST_REL_ATTRIBUTE, st_RecordId(p));
    case AX_TYPE_ASSEMBLY:
        return st_Add(pz, ST_REL_ASSEMBLY, st_RecordId(p));
    case AX_TYPE_ASMINST:
        return st_Add(pz, ST_REL_INSTANCE, st_RecordId(p));
    default:
        // Other kinds keep their place in the list with id -1, so the count still matches the
        // number of related elements.
        return st_Add(pz, ST_REL_OTHER, -1);
    }
}

bool st_AttributeList(AX_ELEMENT* pzOwner, std::vector<AX_ELEMENT*>* pv)
{
    return st_Elements(
        [&](int* pn, AX_ELEMENT*** papz) {
            // An owner that is neither a model nor a body is taken for an assembly without a
            // further check, so callers must pass one of these three kinds.
            if (pzOwner->m_eTypeSelf == AX_TYPE_MODEL)
                return ax_GetModelAllAttribute(reinterpret_cast<_AX_MODEL*>(pzOwner), pn, papz);
            if (pzOwner->m_eTypeSelf == AX_TYPE_BODY)
                return ax_GetBodyAllAttribute(reinterpret_cast<_AX_BODY*>(pzOwner), pn, papz);
            return ax_GetAssemblyAllAttribute(reinterpret_cast<_AX_ASSEMBLY*>(pzOwner), pn, papz);
        },
        pv);
}

} // namespace

int ax_CollectRecordAssemblies(std::vector<AX_ELEMENT*>* pvAssembly, std::vector<AX_ELEMENT*>* pvInstance)
{
    // Both lists are replaced, not extended. If this returns 1, they hold what was found before
    // the failure.
    pvAssembly->clear();
    pvInstance->clear();
    std::vector<AX_ELEMENT*> vTop;
    if (!st_TopAssemblies(&vTop))
        return 1;
    // One set serves all top assemblies, so an assembly reached from two of them is listed once,
    // with its instances.
    std::set<AX_ELEMENT*> setSeen;
    for (AX_ELEMENT* pzTop : vTop)
        if (!st_CollectFrom(pzTop, &setSeen, pvAssembly, pvInstance))
            return 1;
    return 0;
}

int ax_WriteBody(FILE* pzFile, _AX_BODY* pzBody)
{
    static const char* const acName = "ax_WriteBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int32_t iId = 0;
        if (pzBody == nullptr || ax_getidx(pzBody, &iId) != 0)
            return ax_Fail(acName, 1, "ax_getidx");
        int32_t iType = 0;
        if (ax_GetBodyOutputFileType(pzBody, &iType) != 0)
            return ax_Fail(acName, 11, "ax_GetBodyOutputFileType");
        int iMulti = 0;
        ax_GetSwitch(AX_SW_WRITE_MULTI_FILE, &iMulti);
        // Both the switch and the body's own file type must ask for a separate file. The flag is
        // written as 1 only then, and it tells that a file name line follows the name.
        const bool bSeparate = iMulti == 1 && iType == AX_SEPARATED_FILE;
        std::string strName;
        if (!st_RecordName([&](int nBuffer, int* pn,
                               char* ac) { return ax_GetBodyName2(pzBody, nBuffer, pn, nBuffer == 0 ? nullptr : ac); },
                           &strName))
            return ax_Fail(acName, 13, "ax_GetBodyName");
        char acFile[AX_FILE_NAME_SIZE] = {0};
        if (bSeparate && ax_GenerateOutputFileNameForBody(pzBody, acFile, nullptr) != 0)
            return ax_Fail(acName, 14, "ax_GenerateOutputFileNameForBody");
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        // The layout is id and kind, the separate-file flag, the name field, and the file name
        // line if the flag is 1.
        zText.Format(AX_RECORD_I8 AX_RECORD_I8 "\n", iId, static_cast<int32_t>(AX_RECORD_KIND_BODY));
        zText.Format(AX_RECORD_I8 "\n", bSeparate ? 1 : 0);
        zText.Name(strName.c_str());
        if (bSeparate)
            zText.Line(ax_RecordAcpText(acFile).c_str());
        return st_Write(acName, pzFile, zText);
    });
}

int ax_WriteAssembly(FILE* pzFile, _AX_ASSEMBLY* pzAssembly)
{
    static const char* const acName = "ax_WriteAssembly";
    return KXU_GUARD_RC(acName, 99, [&] {
        int32_t iId = 0;
        if (pzAssembly == nullptr || ax_getidx(pzAssembly, &iId) != 0)
            return ax_Fail(acName, 1, "ax_getidx");
        std::vector<AX_ELEMENT*> vInstance;
        if (!st_ChildInstances(pzAssembly, &vInstance))
            return ax_Fail(acName, 11, "ax_GetAssemblyChildInstance");
        std::string strName;
        if (!st_RecordName([&](int nBuffer, int* pn,
                               char* ac) { return ax_GetAssemblyName(pzAssembly, nBuffer, pn, ac); },
                           &strName))
            return ax_Fail(acName, 13, "ax_GetAssemblyName");
        std::vector<int32_t> vId;
        for (AX_ELEMENT* pzInstance : vInstance) {
            const int32_t iChild = st_RecordId(pzInstance);
            // A negative index means the instance has no number yet. Writing it would leave an id
            // that matches no record, so the assembly is refused; instances must be numbered
            // first.
            if (iChild < 0)
                return ax_Fail(acName, 21, "ax_getidx");
            vId.push_back(iChild);
        }
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        zText.Format(AX_RECORD_I8 AX_RECORD_I8 "\n", iId, static_cast<int32_t>(AX_RECORD_KIND_ASSEMBLY));
        // The count comes before the name and the ids after it. For an assembly without instances
        // the count is 0 and IntList adds no line.
        zText.Format(AX_RECORD_I8 "\n", static_cast<int32_t>(vId.size()));
        zText.Name(strName.c_str());
        zText.IntList(vId.data(), static_cast<int64_t>(vId.size()));
        return st_Write(acName, pzFile, zText);
    });
}

int ax_WriteInstance(FILE* pzFile, AX_ELEMENT* pzInstance)
{
    static const char* const acName = "ax_WriteInstance";
    return KXU_GUARD_RC(acName, 99, [&] {
        int32_t iId = 0;
        if (pzInstance == nullptr || ax_getidx(pzInstance, &iId) != 0)
            return ax_Fail(acName, 1, "ax_getidx");
        unsigned char ucType = 0;
        AX_ELEMENT* pzContent = nullptr;
        // Unlike in st_PlacedAssembly, an instance without content is an error here, since the
        // record must name what it places.
        if (ax_GetInstanceContent(pzInstance, &ucType, &pzContent) != 0 || pzContent == nullptr)
            return ax_Fail(acName, 11, "ax_GetInstanceContent");
        const int32_t iContent = st_RecordId(pzContent);
        if (iContent < 0)
            return ax_Fail(acName, 12, "ax_getidx");
        std::string strName;
        if (!st_RecordName([&](int nBuffer, int* pn,
                               char* ac) { return ax_GetInstanceName(pzInstance, nBuffer, pn, ac); },
                           &strName))
            return ax_Fail(acName, 14, "ax_GetInstanceName");
        // Indexed by the attribute number itself. Slots 0 and 2 are not asked for and not written;
        // the record holds 4, 1 and 3 in that order.
        int32_t aiDisplay[5] = {0, 0, 0, 0, 0};
        for (int i : {1, 3, 4})
            if (ax_GetInstanceDispAttr(pzInstance, i, &aiDisplay[i]) != 0)
                return ax_Fail(acName, i == 1 ? 15 : 16, "ax_GetInstanceDispAttr");
        double m[16];
        if (ax_GetInstanceMatrix(pzInstance, m) != 0)
            return ax_Fail(acName, 17, "ax_GetInstanceMatrix");
        const double dScale = vuq::st_RecordLengthScale();
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        zText.Format(AX_RECORD_I8 AX_RECORD_I8 "\n", iId, static_cast<int32_t>(AX_RECORD_KIND_INSTANCE));
        zText.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iContent, aiDisplay[4], aiDisplay[1],
                     aiDisplay[3]);
        zText.Name(strName.c_str());
        // By columns of the upper three rows; the last column is the
        // translation, a length.
        for (int k = 0; k < 4; ++k) {
            // The first three columns are directions without a unit and stay as they are. For k =
            // 3 the values m[3], m[7] and m[11] are multiplied by the length scale. The bottom
            // row, m[12] to m[15], is not written.
            const double s = k == 3 ? dScale : 1.0;
            zText.Format(AX_RECORD_R25 AX_RECORD_R25 AX_RECORD_R25 "\n", m[k] * s, m[4 + k] * s, m[8 + k] * s);
        }
        return st_Write(acName, pzFile, zText);
    });
}

int ax_WriteAllAssemblies(FILE* pzFile, int* pnBody, int* pnAssembly, int* pnInstance)
{
    static const char* const acName = "ax_WriteAllAssemblies";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vBody, vAssembly, vInstance, vTop;
        if (!st_Bodies(&vBody))
            return ax_Fail(acName, 99, "ax_GetModelAllBody");
        // Collected in advance because the group head states the number of records before the
        // first one is written. The order of these lists does not matter here; the writer below
        // finds its own.
        if (ax_CollectRecordAssemblies(&vAssembly, &vInstance) != 0)
            return ax_Fail(acName, 99, "ax_GetAllAssembly");
        if (!st_TopAssemblies(&vTop))
            return ax_Fail(acName, 99, "ax_GetModelAllAssembly");
        KelRecordText zText;
        // Two bodies, two assemblies and two instances give 6, which is also the last index handed
        // out.
        zText.GroupHead(AX_RECORD_GROUP_ASSEMBLY,
                        static_cast<int32_t>(vBody.size() + vAssembly.size() + vInstance.size()));
        if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
            return ax_Fail(acName, 99, ST_FILE_WRITING_ERROR);
        int32_t iNext = 0;
        // Bodies get the first numbers, from 1 on, so that the instance records further down can
        // name them.
        for (AX_ELEMENT* pzBody : vBody) {
            if (ax_setidx(pzBody, ++iNext) != 0)
                return ax_Fail(acName, 99, "ax_setidx");
            if (ax_WriteBody(pzFile, reinterpret_cast<_AX_BODY*>(pzBody)) != 0)
                return ax_Fail(acName, 99, "ax_WriteBody");
        }
        // Indices left from earlier use would make the writer take an assembly for already written
        // and skip its record. All are therefore reset before the first one is written.
        for (AX_ELEMENT* pzAssembly : vAssembly)
            if (ax_setidx(pzAssembly, -1) != 0)
                return ax_Fail(acName, 99, "ax_setidx");
        // Numbering goes on after the last body, as bodies, assemblies and instances share one run
        // of numbers.
        StAssemblyWriter zWriter{pzFile, iNext};
        // A listed assembly may already have been written as part of an earlier one. Its index is
        // then set and it is passed over.
        for (AX_ELEMENT* pzTop : vTop)
            if (st_RecordId(pzTop) < 0 && !zWriter.WriteAssembly(pzTop))
                return ax_Fail(acName, 99, "st_WriteSubAssembly");
        zText.Clear();
        zText.GroupEnd();
        if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
            return ax_Fail(acName, 99, ST_FILE_WRITING_ERROR);
        // The counts are handed out only after the group end has been written; on failure the
        // caller's variables keep their values.
        if (pnBody != nullptr)
            *pnBody = static_cast<int>(vBody.size());
        if (pnAssembly != nullptr)
            *pnAssembly = static_cast<int>(vAssembly.size());
        if (pnInstance != nullptr)
            *pnInstance = static_cast<int>(vInstance.size());
        return 0;
    });
}

namespace {

int st_WriteAttribute(FILE* pzFile, int32_t iId, AX_ELEMENT* pzAttr, const std::set<AX_ELEMENT*>& setLeftOut)
{
    static const char* const acName = "ax_wrtatr";
    return KXU_GUARD_RC(acName, 99, [&] {
        unsigned char ucOwnerType = 0;
        AX_ELEMENT* pzOwner = nullptr;
        if (ax_GetAttrOwner(pzAttr, &ucOwnerType, &pzOwner) != 0)
            return ax_Fail(acName, 1, "ax_GetAttrOwner");
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 1, "ax_GetAttrType");
        std::vector<AX_ELEMENT*> vRelated;
        const bool bRelated = st_Elements(
            [&](int* pn, AX_ELEMENT*** papz) {
                // The call also hands out an array of types. It is not needed, since each element
                // carries its own type, but it has to be freed here.
                char* acType = nullptr;
                const int iRc = ax_GetAttrRelatedElement(pzAttr, pn, &acType, papz);
                void* pvType = acType;
                ax_free(&pvType);
                return iRc;
            },
            &vRelated);
        if (!bRelated)
            return ax_Fail(acName, 2, "ax_GetAttrRelatedElement");
        // Removed before the replacement below, so the set is compared with the elements the
        // attribute itself names, not with the faces or edges that later stand for them.
        if (!setLeftOut.empty())
            vRelated.erase(std::remove_if(vRelated.begin(), vRelated.end(),
                                          [&](AX_ELEMENT* p) { return setLeftOut.count(p) != 0; }),
                           vRelated.end());
        if (iType >= ST_ATTR_CHECK_FIRST && iType <= ST_ATTR_CHECK_LAST)
            st_ModifyAttrRelatedElement(&vRelated);

        // The owner's kind matters twice: it decides how a related body is written, and an
        // assembly also changes the type field and adds itself to the related elements.
        const bool bAssemblyOwner = ucOwnerType == AX_TYPE_ASSEMBLY;
        const bool bBodyOwner = ucOwnerType == AX_TYPE_BODY;
        StRelated zRelated;
        for (AX_ELEMENT* p : vRelated) {
            bool bExpand = false;
            st_RelatedEntry(p, iType, bBodyOwner, &zRelated, &bExpand);
            if (bExpand && !st_SubstituteArrayForBody(p, &zRelated))
                return ax_Fail(acName, 2, "st_SubstituteArrayForBody");
        }
        // An assembly is added as the last entry and must already have its index. Otherwise an
        // attribute without related elements gets one placeholder, 100 with id -1, unless its type
        // is 3. A body that was replaced by nothing gets no placeholder, because vRelated is not
        // empty then.
        if (bAssemblyOwner)
            st_Add(&zRelated, ST_REL_ASSEMBLY, st_RecordId(pzOwner));
        else if (zRelated.vCode.empty() && vRelated.empty() && iType != ST_ATTR_TYPE_NO_RELATION)
            st_Add(&zRelated, ST_REL_OTHER, -1);
        const int32_t iWrittenType = bAssemblyOwner ? iType + ST_ATTR_ASSEMBLY_OFFSET : iType;

        // Data items and properties, each one line, written whole.
        int nData = 0;
        if (ax_GetAttrDataLen(pzAttr, &nData) != 0 || nData < 0)
            return ax_Fail(acName, 1, "ax_GetAttrDataLen");
        std::vector<std::string> vLine;
        for (int i = 0; i < nData; ++i) {
            char* acData = nullptr;
            if (ax_GetAttrData(pzAttr, i, &acData) != 0)
                return ax_Fail(acName, 1, "ax_GetAttrData");
            // A null item becomes an empty line, so the number of lines still equals nData.
            vLine.emplace_back(acData != nullptr ? acData : "");
            void* pv = acData;
            ax_free(&pv);
        }
        std::vector<std::string> vProperty;
        const mox::KxmSmartPtr<mox::KxmAttribute> pzMox = st_RecordObject<mox::KxmAttribute>(pzAttr);
        if (!pzMox.IsNull())
            pzMox->GetAllQox2PropertyAsQox2DataFormat(&vProperty);
        // Checked before any text is built, so an attribute that would read back differently
        // leaves nothing of its record in the file.
        if (!st_ReaderTakesTheDataAsWritten(iWrittenType, nData, vProperty.size()))
            return ax_Fail(acName, AX_ATTR_RC_DATA_COUNT, "more or fewer data items than the type's data records");
        // The properties must come after the data items, because a reader tells them apart only by
        // position.
        vLine.insert(vLine.end(), vProperty.begin(), vProperty.end());
        // One item with a line break would fill two lines. The stated count would no longer match,
        // and the lines after it would be read as something else.
        for (const std::string& strLine : vLine)
            if (!ax_IsRecordLineText(strLine.c_str()))
                return ax_Fail(acName, AX_ATTR_RC_LINE_BREAK, "a data item or property holds a line break");
        const bool bReferring = iType == ST_ATTR_TYPE_REFERRING;
        // The reference line of a referring attribute is counted as text too: two data items and
        // one property give 4.
        const int32_t nText = static_cast<int32_t>(vLine.size()) + (bReferring ? 1 : 0);

        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        // The head line holds the id, the written type, the number of related entries and the
        // number of text lines. The two lists follow, first the codes and then the ids.
        zText.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iId, iWrittenType,
                     static_cast<int32_t>(zRelated.vCode.size()), nText);
        zText.IntList(zRelated.vCode.data(), static_cast<int64_t>(zRelated.vCode.size()));
        zText.IntList(zRelated.vId.data(), static_cast<int64_t>(zRelated.vId.size()));
        for (const std::string& strLine : vLine)
            zText.Line(strLine.c_str());
        if (bReferring) {
            // The element kind of the referred element and its reference id.
            const size_t nDue = bAssemblyOwner ? 3 : 2;
            // These values stay if the number of related elements does not fit. The line is
            // written even so, since the count in the head already includes it.
            int32_t iKind = -1;
            int32_t iReference = -1;
            if (vRelated.size() + (bAssemblyOwner ? 1 : 0) == nDue && vRelated.size() >= 2) {
                // This is the element's own type number, not one of the ST_REL codes used in the
                // related list.
                iKind = vRelated[1]->m_eTypeSelf;
                if (ax_GetReferenceId(vRelated[1], &iReference) != 0) {
                    ax_Warn(acName, 3, "ax_GetReferenceId");
                    iReference = -1;
                }
                // Any negative id is written as -1, so there is only one form for a missing
                // reference.
                if (iReference < 0)
                    iReference = -1;
            }
            zText.Format("%s %8d,%8" PRId32 "\n", ST_REFERRED_PREFIX, static_cast<int>(iKind), iReference);
        }
        return st_Write(acName, pzFile, zText);
    });
}

} // namespace

int ax_wrtatr(FILE* pzFile, int32_t iId, AX_ELEMENT* pzAttr)
{
    // The id in the record is the caller's iId; the attribute's own index is not read. No related
    // element is left out.
    return st_WriteAttribute(pzFile, iId, pzAttr, {});
}

int ax_WriteAllAttributes(AX_ELEMENT* pzOwner, FILE* pzFile, int* pnAttr)
{
    return ax_WriteAllAttributesLeavingOut(pzOwner, pzFile, pnAttr, {});
}

int ax_WriteAllAttributesLeavingOut(AX_ELEMENT* pzOwner, FILE* pzFile, int* pnAttr,
                                    const std::set<AX_ELEMENT*>& setLeftOut)
{
    static const char* const acName = "ax_WriteAllAttributes";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzOwner == nullptr)
            return ax_Fail(acName, 1, "NULL Pointer");
        const bool bModel = pzOwner->m_eTypeSelf == AX_TYPE_MODEL;
        // An assembly is refused as owner here, although st_WriteAttribute can handle one:
        // attributes of assemblies are written together with those of the model.
        if (!bModel && pzOwner->m_eTypeSelf != AX_TYPE_BODY)
            return ax_Fail(acName, 2, "Invalid Element Type");
        AX_RECORD_VERSION zVersion{};
        if (ax_GetRecordOutputVersion(&zVersion) != 0)
            return ax_Fail(acName, 11, "ax_GetModelOutputNutFileVer");
        // The model has a group code of its own only from major version 2 on. Below that its
        // attributes go under the code used for bodies, and those of assemblies are not written.
        const int32_t iCode =
            bModel && zVersion.iMajor >= 2 ? AX_RECORD_GROUP_MODEL_ATTRIBUTE : AX_RECORD_GROUP_ATTRIBUTE;
        std::vector<AX_ELEMENT*> vAttr;
        if (!st_AttributeList(pzOwner, &vAttr))
            return ax_Fail(acName, 12, "ax_GetAllElement");
        // The assemblies' attributes follow the model's, assembly by assembly.
        std::vector<std::vector<AX_ELEMENT*>> vvAssemblyAttr;
        size_t nTotal = vAttr.size();
        if (bModel && zVersion.iMajor >= 2) {
            std::vector<AX_ELEMENT*> vAssembly, vInstance;
            // A failure here or for a single assembly is only a warning. The attributes that were
            // found are still written, and the total counts just those.
            if (ax_CollectRecordAssemblies(&vAssembly, &vInstance) != 0)
                ax_Warn(acName, 12, "ax_GetAllAssembly");
            for (AX_ELEMENT* pzAssembly : vAssembly) {
                std::vector<AX_ELEMENT*> v;
                if (!st_AttributeList(pzAssembly, &v))
                    ax_Warn(acName, 12, "ax_GetAssemblyAllAttribute");
                nTotal += v.size();
                vvAssemblyAttr.push_back(v);
            }
        }
        // Set early, so the caller sees 0 if there is nothing to write or if a later step fails.
        if (pnAttr != nullptr)
            *pnAttr = 0;
        // Without attributes the file gets no group at all, neither a head nor an end.
        if (nTotal == 0)
            return 0;
        // All attributes are numbered before the first record is written, because one may name
        // another that comes later. Three of the model and two of an assembly get 1 to 3 and 4 to
        // 5, and the head states 5.
        int32_t iNext = 0;
        for (AX_ELEMENT* p : vAttr)
            if (ax_setidx(p, ++iNext) != 0)
                return ax_Fail(acName, 21, "st_AssignSequentialId");
        for (const std::vector<AX_ELEMENT*>& v : vvAssemblyAttr)
            for (AX_ELEMENT* p : v)
                if (ax_setidx(p, ++iNext) != 0)
                    return ax_Fail(acName, 22, "st_AssignSequentialId2AssemblyNoteAll");
        KelRecordText zText;
        zText.GroupHead(iCode, static_cast<int32_t>(nTotal));
        if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
            return ax_Fail(acName, 22, ST_FILE_WRITING_ERROR);
        for (AX_ELEMENT* p : vAttr)
            if (st_WriteAttribute(pzFile, st_RecordId(p), p, setLeftOut) != 0)
                return ax_Fail(acName, 22, "ax_wrtatr");
        // The same order as in the numbering, so the ids rise by one from record to record across
        // the whole group.
        for (const std::vector<AX_ELEMENT*>& v : vvAssemblyAttr)
            for (AX_ELEMENT* p : v)
                if (st_WriteAttribute(pzFile, st_RecordId(p), p, setLeftOut) != 0)
                    return ax_Fail(acName, 23, "st_WriteAttributesInAssembly");
        zText.Clear();
        zText.GroupEnd();
        if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
            return ax_Fail(acName, 23, ST_FILE_WRITING_ERROR);
        if (pnAttr != nullptr)
            *pnAttr = static_cast<int>(nTotal);
        return 0;
    });
}
