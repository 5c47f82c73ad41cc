/*
 * Keeps a sparse array of class-record pointers in which the class id is the index, so a lookup by
 * id is one array access. Unused ids below the highest one hold null, and the readers treat such a
 * gap like an id past the end: one lookup throws, the other returns null, and the listing skips
 * it. The static registration fills a table in two passes, first resolving names through the
 * global class list, then storing each record through AddRuntimeClass.
 */
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/object/KxmRuntimeClassList.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace mox {

KxmRuntimeClassTable::~KxmRuntimeClassTable() = default;

// The table stores the bare pointer and its destructor deletes no record, so a record must outlive
// the tables that hold it.
void KxmRuntimeClassTable::AddRuntimeClass(KxmRuntimeClass* pzRuntimeClass)
{
    KXU_GUARD("KxmRuntimeClassTable::AddRuntimeClass", [&] {
        KXU_ASSERT(pzRuntimeClass != NULL);
        // The sign has to be tested before the cast: a negative id turned into size_t would become
        // a huge index and a huge resize. Slot 0 is therefore never filled.
        KXU_ASSERT(pzRuntimeClass->GetClassId() > 0);
        const size_t nClassID = static_cast<size_t>(pzRuntimeClass->GetClassId());
        // Grows just far enough for the new id and fills the gap with null. With 3 slots and id 5
        // the size becomes 6, and slots 3 and 4 stay null until their classes are added.
        if (m_zRuntimeClassArray.size() <= nClassID)
            m_zRuntimeClassArray.resize(nClassID + 1, nullptr);
        m_zRuntimeClassArray[nClassID] = pzRuntimeClass;
    });
}

KxmRuntimeClass* KxmRuntimeClassTable::GetRuntimeClass(uint32_t nClassID) const
{
    return KXU_GUARD("KxmRuntimeClassTable::GetRuntimeClass", [&] {
        // The bound is tested before the slot is read. The condition's text becomes the logged
        // message, so rewording it changes what the log shows.
        KXU_ASSERT(m_zRuntimeClassArray.size() > nClassID);
        KxmRuntimeClass* pzRuntimeClass = m_zRuntimeClassArray[nClassID];
        KXU_ASSERT(pzRuntimeClass != NULL);
        return pzRuntimeClass;
    });
}

KxmRuntimeClass* KxmRuntimeClassTable::FindRuntimeClass(uint32_t nClassID) const
{
    // Null covers both an id past the end and a gap inside the array; a caller can't tell them
    // apart.
    return nClassID < m_zRuntimeClassArray.size() ? m_zRuntimeClassArray[nClassID] : nullptr;
}

int64_t KxmRuntimeClassTable::GetAllRuntimeClass(std::vector<KxmRuntimeClass*>* pvecRuntimeClass) const
{
    return KXU_GUARD("KxmRuntimeClassTable::GetAllRuntimeClass", [&] {
        // The vector is optional: with null the method only counts.
        if (pvecRuntimeClass != nullptr)
            pvecRuntimeClass->clear();
        int64_t nCount = 0;
        // Index order is id order. Slot 0 and the gaps are skipped, so the count can be smaller
        // than the array: ids 2 and 5 give 2 from an array of 6.
        for (KxmRuntimeClass* pzRuntimeClass : m_zRuntimeClassArray) {
            if (pzRuntimeClass == nullptr)
                continue;
            ++nCount;
            if (pvecRuntimeClass != nullptr)
                pvecRuntimeClass->push_back(pzRuntimeClass);
        }
        return nCount;
    });
}

void KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(KxmRuntimeClassTablePtr pzTable)
{
    KXU_GUARD("KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass", [&] {
        KXU_ASSERT(!pzTable.IsNull());
        // By name: the classes live in every part of the object model. A name
        // without a class is a broken build, never a class to leave out: all
        // are looked up before the first is added, so that a failure leaves
        // the table as it was.
        static const char* const aacMoxClass[] = {
            "KxmObjectBase", "KxmObject", "KxmCompRepChildElement", "KxmElement", "KxmElementOwner",
            "KxmElementOwnerScope", "KxmImportedElementBase", "KxmAlienSelection", "KxmAlienSelectionManager",
            "KxmAnnotationWrapper", "KxmAssyElement", "KxmAttribute", "KxmBrepCurve", "KxmBrepEdge", "KxmBrepFace",
            "KxmBrepLoop", "KxmBrepPoint", "KxmBrepShell", "KxmBrepSurface", "KxmBrepTEdge", "KxmBrepTFace",
            "KxmBrepTSurface", "KxmBrepTVertex", "KxmBrepUVGeom", "KxmBrepVertex", "KxmBrepVolume", "KxmComponent",
            "KxmComponentScope", "KxmCompRep", "KxmCompRepEquality", "KxmCompRepScope", "KxmElementAlias",
            "KxmElementWrapper", "KxmTriangleSetSection", "KxmExtraElement", "KxmFileObject", "KxmImportedElement",
            "KxmModel", "KxmMultiPoint", "KxmMultiPolyline", "KxmObjectWrapper", "KxmOccInst", "KxmOccTree",
            "KxmOccTreeScope", "KxmOccurrence", "KxmPolygonFace", "KxmPolygonVolume"};
        const KxmRuntimeClassList* pList = KxmRuntimeClassList::GetInstance();
        std::vector<KxmRuntimeClass*> vClasses;
        vClasses.reserve(sizeof(aacMoxClass) / sizeof(aacMoxClass[0]));
        for (const char* acName : aacMoxClass) {
            KxmRuntimeClass* pzRuntimeClass = pList->FromName(acName);
            // Throws at the first unknown name, while the found classes are still only in the
            // local vector.
            KXU_ASSERT(pzRuntimeClass != NULL);
            vClasses.push_back(pzRuntimeClass);
        }
        // The second pass starts only when every name has been resolved.
        for (KxmRuntimeClass* pzRuntimeClass : vClasses)
            pzTable->AddRuntimeClass(pzRuntimeClass);
    });
}

} // namespace mox
