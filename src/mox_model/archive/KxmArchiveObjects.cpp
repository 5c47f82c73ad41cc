// How the archive writes and reads object graphs: object records, the top
// object with its contents phase, end marker and relation phase, the
// reservations that keep indices in step past unknown classes, and the
// at-once passes of memento archives.
#include "mox_model/archive/KxmArchive.h"

#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuErrorLog.h"

#include <optional>

namespace mox {

namespace {

// Stands where a record size would stand, so the loop in ReadTopXmObject needs no separate count
// of records. Its compact form is the escape byte 0xFF followed by these eight bytes, lowest
// first: 01 00 00 00 FF FF FF FF.
const uint64_t END_MARKER = 0xFFFFFFFF00000001ull;

// UNKNOWN_OBJECT is a mark, not an object, and it differs from null. Code that takes a pointer
// from ReadObjectEx or from the index table has to ask this before it calls a method on it or puts
// it into a smart pointer.
bool st_IsUnknown(const void* p)
{
    return p == UNKNOWN_OBJECT;
}

// Keeps the nesting depth right however the body ends.
class DepthStep {
public:
    // The step is taken before the caller looks at the depth, so the outermost call sees 1 and a
    // call made from inside an object's own serialization sees 2 or more.
    explicit DepthStep(int32_t& riDepth) : m_riDepth(riDepth) { ++m_riDepth; }
    ~DepthStep() { --m_riDepth; }
    DepthStep(const DepthStep&) = delete;
    DepthStep& operator=(const DepthStep&) = delete;

private:
    int32_t& m_riDepth;
};

// A refused top object is never handed out, yet its objects may hold each
// other through relations that keep their ends (a generic relation that
// keeps its master is held by that master's own list). Unless the read is
// accepted, each object is finalized as before its deletion, which releases
// those relations, so that the mapper's release at the archive's end frees
// them.
class RefusedTopRelease {
public:
    // Starts with an empty list, so that only objects created during this top read can be
    // finalized by the destructor.
    explicit RefusedTopRelease(std::vector<KxmObjectHeader*>& rvHeaders) : m_rvHeaders(rvHeaders)
    {
        m_rvHeaders.clear();
    }
    // Runs on normal return and during unwinding alike. Every object is finalized inside a guard
    // of its own, so that a failure in one does not keep the rest from letting go of their
    // relations.
    ~RefusedTopRelease()
    {
        if (!m_bAccepted) {
            for (KxmObjectHeader* pHeader : m_rvHeaders) {
                KxmObject* pObject = pHeader->GetObject();
                if (pObject != nullptr)
                    KXU_GUARD_CLEAR("KxmArchive::ReadTopXmObject", "ignore unexpected exception",
                                    [&] { pObject->OnFinalize(); });
            }
        }
        m_rvHeaders.clear();
    }
    RefusedTopRelease(const RefusedTopRelease&) = delete;
    RefusedTopRelease& operator=(const RefusedTopRelease&) = delete;
    // Call it only after the last step that can refuse the read; from then on the destructor
    // merely empties the list.
    void Accept() { m_bAccepted = true; }

private:
    std::vector<KxmObjectHeader*>& m_rvHeaders;
    bool m_bAccepted = false;
};

// Only the low eight bits go into the archive: 2 stays 2, 256 becomes 0 and 300 becomes 44.
uint8_t st_CountByte(size_t n)
{
    return static_cast<uint8_t>(n & 0xFFu);
}

// The relation phase of one object record: relations, generic relations and
// smart pointers, each in a sized block, followed in mode 1 by its extension
// block. A record that was not read as a live object still passes its blocks.
void st_SerializeRelationBlocks(KxmArchive& ar, KxmObject* pObject, bool bLive)
{
    const bool bMode1 = ar.GetSerializeMode() == 1;
    // Bodies run only for live records, so a null or unknown pObject is never used. The block is
    // opened and ended all the same, which moves the reader past its bytes to the next record's
    // blocks.
    auto fnBlock = [&](bool bPresent, auto fnBody) {
        if (!bPresent)
            return;
        KxmArchiveSizedBlock zBlock(ar);
        if (bLive)
            fnBody();
        zBlock.End();
    };
    // Clearing first drops hooks still queued from the contents phase. Running the queue inside
    // the body puts what the hooks write within the sized block, where a reader without the class
    // can skip it.
    auto fnDelayed = [&](void (KxmObject::*pfnSerialize)(KxmArchive&)) {
        ar.ClearDelayQueue();
        (pObject->*pfnSerialize)(ar);
        ar.ExecDelaySerialize();
    };
    // Reader and writer both run this sequence, so its order is the file's layout: six blocks for
    // a record in mode 1, three otherwise.
    fnBlock(true, [&] { fnDelayed(&KxmObject::SerializeRelations); });
    fnBlock(bMode1, [&] { fnDelayed(&KxmObject::SerializeRelationsExtension); });
    fnBlock(true, [&] { pObject->SerializeGenericRelations(ar); });
    fnBlock(bMode1, [&] { pObject->SerializeGenericRelationsExtension(ar); });
    fnBlock(true, [&] { pObject->SerializeSmartPtrs(ar); });
    fnBlock(bMode1, [&] { pObject->SerializeSmartPtrsExtension(ar); });
    if (bLive)
        pObject->OnPostSerializeRelations(ar);
}

} // namespace

// Only the name of the class's library is looked up in the target's table; neither the class nor
// the library's version is compared.
bool KxmArchive::IsKnownToTarget(const KxmRuntimeClass* pzClass) const
{
    // Asked twice for every object written: the answer is kept by class.
    if (const bool* pbKnown = m_zKnownToTarget.Find(pzClass))
        return *pbKnown;
    const bool bKnown = m_zTargetLibInfoTable.find(pzClass->GetLibraryName()) != m_zTargetLibInfoTable.end();
    // A kept answer does not follow later changes of m_zTargetLibInfoTable, so the table has to be
    // complete before the first question.
    m_zKnownToTarget.Set(pzClass, bKnown);
    return bKnown;
}

// Serves both directions. Without a session the archive's position stays where it is, so writer
// and reader must agree on whether there is one.
void KxmArchive::SerializeModelContentsOfSession(KxmModelSession* pSession, bool bWithHatchingPatterns)
{
    if (pSession)
        pSession->SerializeModelContents(*this, bWithHatchingPatterns, false);
}

// --- writing -----------------------------------------------------------------------

void KxmArchive::WriteXmObject(const KxmSmartPtr<KxmObject>& pzObject)
{
    // Turns the quiet false of TryToWriteXmObject into an exception. It arises when the relation
    // phase meets a reference to an object that got no index during the contents phase.
    KXU_GUARD("KxmArchive::WriteXmObject", [&] {
        bool bWritten = TryToWriteXmObject(pzObject);
        if (!bWritten)
            KXU_THROW("TryToWriteXmObject(pObject)");
    });
}

// Only the outermost call on an archive that is no memento starts a top object. Calls from within
// an object's serialization, and all memento calls, write a record or a reference at the current
// place.
bool KxmArchive::TryToWriteXmObject(const KxmSmartPtr<KxmObject>& pzObject)
{
    return KXU_GUARD("KxmArchive::TryToWriteXmObject", [&]() -> bool {
        DepthStep zDepth(m_iDepth);
        KxmObject* pOb = pzObject.Get();
        if (m_bMementoMode || m_iDepth > 1)
            return TryToWriteObjectEx(pOb);
        KXU_ASSERT(m_pArchiveMapper != NULL);
        KXU_ASSERT(pOb != NULL);
        // This preamble appears once, ahead of the first top object, and only above library
        // version 1. ReadXmObject tests the same condition, so a change here has to be made there
        // too.
        if (m_nLibraryVersion > 1 && m_iTopObjectCount == 0) {
            const bool bModel = pOb->GetObjectPlugin()->IsModelObjectClass(pOb->GetRuntimeClass());
            WriteByte(bModel ? 1 : 0);
            SerializeModelContentsOfSession(pOb->GetModelSessionPointer(), !bModel);
        }
        ++m_iTopObjectCount;
        WriteTopXmObject(pzObject);
        return true;
    });
}

// Writes in two passes. The contents phase gives each newly reached object a record and collects
// it in m_vObjects; the relation phase then writes their links, when every object that can be
// referred to already has its index.
void KxmArchive::WriteTopXmObject(const KxmSmartPtr<KxmObject>& pzTop)
{
    KXU_GUARD("KxmArchive::WriteTopXmObject", [&] {
        KxmObject* pOb = pzTop.Get();
        KXU_ASSERT(pOb != NULL);
        // The list covers this top object alone while the mapper's indices stay. An object already
        // written under an earlier top object is therefore referred to by index and gets neither a
        // second record nor second relation blocks.
        m_vObjects.clear();
        m_bSerializeContentsPhase = true;
        // TryToWriteObjectEx reports success without a record when the target lacks an object's
        // root concrete class. A top object must not vanish that way, so its own library is
        // required here.
        auto cit = m_zTargetLibInfoTable.find(pOb->GetRuntimeClass()->GetLibraryName());
        KXU_ASSERT(cit != m_zTargetLibInfoTable.end());
        bool bWritten = TryToWriteObjectEx(pOb);
        if (!bWritten)
            KXU_THROW("TryToWriteObjectEx(pOb)");
        // From here on TryToWriteObjectEx writes reference tags instead of records.
        m_bSerializeContentsPhase = false;
        WriteCompactSize(END_MARKER);

        // Relation code may append nothing here (no records outside the
        // contents phase), but walk by index all the same.
        for (size_t i = 0; i < m_vObjects.size(); ++i)
            st_SerializeRelationBlocks(*this, m_vObjects[i], true);
    });
}

// Behaves differently by phase. The contents phase writes records and no references, the relation
// phase writes references and no records, and a memento archive writes the record on the spot when
// the object has no index yet.
bool KxmArchive::TryToWriteObjectEx(KxmObject* pObject)
{
    return KXU_GUARD("KxmArchive::TryToWriteObjectEx", [&]() -> bool {
        Mapper()->OnMapObject(nullptr);
        bool bKnownToTarget = true;
        if (!m_bMementoMode && pObject != nullptr) {
            // An object whose root concrete class the target lacks is left out, and references to
            // it become tag 0, which reads as null. If only the class itself is foreign, the
            // record is written but its extension parts stay empty.
            if (!IsKnownToTarget(pObject->GetRuntimeClass()->GetRootConcreteClass())) {
                if (!m_bSerializeContentsPhase)
                    WriteReferenceTag(0);
                return true;
            }
            bKnownToTarget = IsKnownToTarget(pObject->GetRuntimeClass());
        }
        if (pObject == nullptr) {
            KXU_ASSERT(!m_bSerializeContentsPhase);
            WriteReferenceTag(0);
            return true;
        }
        const uint64_t nIndex = GetObjectIndex(pObject);
        // Ends the walk through circular graphs: an object is mapped before its contents are
        // serialized, so coming back to it finds an index.
        if (nIndex != 0) {
            if (!m_bSerializeContentsPhase)
                WriteReferenceTag(nIndex);
            return true;
        }
        // In the relation phase the record list is closed. An object without an index can no
        // longer be added, and the caller learns it by false.
        if (!m_bSerializeContentsPhase && !m_bMementoMode)
            return false;

        KxmObjectFamily* pzFamily = pObject->GetObjectFamily();
        KXU_ASSERT(pzFamily != NULL);
        // Checked before the first byte of the record, so a class the family does not have leaves
        // no half record behind.
        if (pzFamily->GetRegisteredRuntimeClass(pObject->GetRuntimeClass()) == nullptr) {
            KxuErrorLog::ErrorPush("KxmArchive::TryToWriteObjectEx", 0, "Not supported runtime-class", __FILE__,
                                   __LINE__);
            throw KxuNotSupportedException();
        }

        const bool bMode1 = m_nSerializeMode == 1;
        {
            // The size in front covers the class tag and the contents, which lets a reader that
            // cannot create the class skip both.
            KxmArchiveSizedBlock64 zBlock(*this);
            WriteClassEx(pObject->GetRuntimeClass());
            // The index is taken after the class and before anything the contents map.
            // ReadObjectEx maps at the same point; moving this line would shift the indices of all
            // later references.
            MapObjectPointer(pObject);
            m_vObjects.push_back(pObject);
            pObject->SerializeContents(*this);
            zBlock.End();
        }
        if (bMode1) {
            KxmArchiveSizedBlock64 zBlock(*this);
            // The block is written even when its body is left out, because a mode 1 reader expects
            // a size here. A size of 0 tells it there is no extension.
            if (bKnownToTarget)
                pObject->SerializeContentsExtension(*this);
            zBlock.End();
        }
        pObject->OnPostSerializeContents(*this);
        // The queue's length is used as a hook count below, so entries left by the contents must
        // not be in it.
        ClearDelayQueue();
        if (m_bMementoMode) {
            pObject->SerializeGenericRelations(*this);
            pObject->SerializeGenericRelationsExtension(*this);
        }
        pObject->SerializeRelations(*this);
        // SerializeRelations queues one entry per hook, and the length goes out as a byte after
        // the record. ArcTstNode queues two and so writes 2; a reader without the class reserves
        // as many indices.
        const size_t nQueued = GetDelayQueueSize();
        if (!m_bMementoMode)
            WriteByte(st_CountByte(nQueued));
        if (bMode1) {
            if (bKnownToTarget)
                pObject->SerializeRelationsExtension(*this);
            // The extension's hooks join the same queue, so their number is the growth: 2 entries
            // before and 5 after give 3.
            if (!m_bMementoMode)
                WriteByte(st_CountByte(GetDelayQueueSize() - nQueued));
        }
        // Runs only after both counts have been taken from the queue's length.
        ExecDelaySerialize();
        // In the contents phase this lets objects kept by generic relations get their records. The
        // relations themselves go out later, in st_SerializeRelationBlocks.
        if (!m_bMementoMode) {
            pObject->SerializeGenericRelations(*this);
            if (bMode1 && bKnownToTarget)
                pObject->SerializeGenericRelationsExtension(*this);
            return true;
        }
        // A memento archive has no relation phase to follow, so smart pointers and the closing
        // call come with the record.
        pObject->SerializeSmartPtrs(*this);
        if (bKnownToTarget)
            pObject->SerializeSmartPtrsExtension(*this);
        pObject->OnPostSerializeRelations(*this);
        return true;
    });
}

// --- reading -----------------------------------------------------------------------

void KxmArchive::ReadXmObject(KxmSmartPtr<KxmObject>& rpzObject, const KxmRuntimeClass* pzExpectedClass,
                              KxmObjectHeader* pzHeader)
{
    KXU_GUARD("KxmArchive::ReadXmObject", [&] {
        DepthStep zDepth(m_iDepth);
        // The result is null from the start and stays so for a null reference, an unknown object
        // or a failed read.
        rpzObject = nullptr;
        if (m_bMementoMode || m_iDepth > 1) {
            // Size 0 tells ReadObjectEx that a bare tag follows instead of a sized record.
            KxmObject* pObject = ReadObjectEx(pzExpectedClass, pzHeader, 0);
            if (pObject != nullptr && !st_IsUnknown(pObject))
                rpzObject = pObject;
            return;
        }
        KXU_ASSERT(m_pArchiveMapper != NULL);
        if (m_nLibraryVersion > 1 && m_iTopObjectCount == 0) {
            const bool bModel = ReadByte() != 0;
            // The writer takes the session from the object; here no object exists yet, so the
            // family has to supply it.
            SerializeModelContentsOfSession(m_pzObjectFamily != nullptr ? m_pzObjectFamily->GetModelSession() : nullptr,
                                            !bModel);
        }
        ++m_iTopObjectCount;
        // The expected class and the header given by the caller apply to nested and memento reads
        // only.
        ReadTopXmObject(rpzObject);
    });
}

void KxmArchive::ReadTopXmObject(KxmSmartPtr<KxmObject>& rpzTop)
{
    KXU_GUARD("KxmArchive::ReadTopXmObject", [&] {
        m_vObjects.clear();
        RefusedTopRelease zRelease(m_vTopReadHeaders);
        m_bSerializeContentsPhase = true;
        KxmObject* pOb = nullptr;
        for (;;) {
            const uint64_t nSize = ReadCompactSize();
            if (nSize == END_MARKER)
                break;
            // A record holds at least its class tag; a size of 0 would make
            // the record read its size once more.
            if (nSize == 0)
                MogThrowArchiveException(KxmArchiveException::generic, GetFilePath());
            KxmObject* pObject = ReadObjectEx(KxmObject::GetThisClass(), nullptr, nSize);
            // Null and unknown results are kept in the list as well, since the relation phase
            // holds blocks for every record and pairs them by position.
            m_vObjects.push_back(pObject);
            // The writer's first record is the top object. The unknown mark is not null, so an
            // unknown first record ends up here and is refused by the assertion below.
            if (pOb == nullptr)
                pOb = pObject;
        }
        KXU_ASSERT(pOb != UNKNOWN_OBJECT);
        m_bSerializeContentsPhase = false;

        // Relations wait until all contents are read, so a reference to a record further on in the
        // archive finds its object.
        for (size_t i = 0; i < m_vObjects.size(); ++i) {
            KxmObject* pObject = m_vObjects[i];
            st_SerializeRelationBlocks(*this, pObject, pObject != nullptr && !st_IsUnknown(pObject));
        }
        // A separate loop, so that every object's relation blocks have been read before the first
        // OnPostSerialize runs.
        for (KxmObject* pObject : m_vObjects) {
            if (pObject != nullptr && !st_IsUnknown(pObject))
                pObject->OnPostSerialize(*this);
        }
        zRelease.Accept();
        if (pOb != nullptr)
            rpzTop = pOb;
    });
}

// Gives a live object, null or the unknown mark, and callers must tell the three apart. With
// nKnownSize the size has already been read and the record is a block.
KxmObject* KxmArchive::ReadObjectEx(const KxmRuntimeClass* pzExpectedClass, KxmObjectHeader* pzHeader,
                                    uint64_t nKnownSize)
{
    return KXU_GUARD("KxmArchive::ReadObjectEx", [&]() -> KxmObject* {
        KxmObject* const pUnknown = static_cast<KxmObject*>(UNKNOWN_OBJECT);
        const bool bMode1 = m_nSerializeMode == 1;
        // A record read by its size (the top level) is a block; a nested
        // reference is a bare tag.
        std::optional<KxmArchiveSizedBlock64> zBlock;
        if (nKnownSize != 0)
            zBlock.emplace(*this, nKnownSize);
        // Each return path of a sized record has to pass here, or the next read would start in the
        // middle of this one.
        auto fnEndBlock = [&] {
            if (zBlock)
                zBlock->End();
        };
        uint32_t uSchema = 0;
        uint64_t nTag = 0;
        KxmRuntimeClass* pzClass = ReadClassEx(pzExpectedClass, &uSchema, &nTag);
        // No class means the tag was a reference, and nTag holds its index. The unknown mark is
        // sorted out before IsKindOf, which needs a real object.
        if (pzClass == nullptr) {
            KxmObject* pObject = GetObjectFromIndex(nTag);
            if (st_IsUnknown(pObject)) {
                fnEndBlock();
                return pUnknown;
            }
            if (pObject != nullptr && pzExpectedClass != nullptr && !pObject->IsKindOf(pzExpectedClass))
                MogThrowArchiveException(KxmArchiveException::badClass, GetFilePath());
            fnEndBlock();
            return pObject;
        }
        if (st_IsUnknown(pzClass)) {
            // Without sizes nothing of the record could be skipped.
            if (m_bMementoMode || !zBlock)
                MogThrowArchiveException(KxmArchiveException::badClass, GetFilePath());
            fnEndBlock();
            if (bMode1) {
                const uint64_t nExtension = ReadCompactSize();
                if (nExtension != 0) {
                    KxmArchiveSizedBlock64 zExtension(*this, nExtension);
                    zExtension.End();
                }
            }
            // Takes the indices the writer gave out: one for the object and one for each hook
            // counted. A count byte of 2 reserves three, so the next mapped entry gets the number
            // it had when written.
            MapHookPointer(pUnknown, true);
            const uint8_t nHooks = ReadByte();
            for (uint8_t i = 0; i < nHooks; ++i)
                MapVoidPointer(pUnknown, true);
            if (bMode1) {
                const uint8_t nExtensionHooks = ReadByte();
                for (uint8_t i = 0; i < nExtensionHooks; ++i)
                    MapVoidPointer(pUnknown, true);
            }
            return pUnknown;
        }

        KXU_ASSERT(m_pzObjectFamily != NULL);
        KxmObject* pObject =
            MogCreateObjectWithoutThrowPostCreate(m_pzObjectFamily, pzClass->GetClassId(), pzHeader, true);
        // Mapped before its contents are read, so that what the contents map takes the numbers
        // after it, as in the writer.
        MapObjectPointer(pObject);
        if (pObject == nullptr) {
            fnEndBlock();
            return nullptr;
        }
        m_vReadObjects.push_back(pObject);
        // These headers are what RefusedTopRelease finalizes if the top read fails later on.
        if (!m_bMementoMode)
            m_vTopReadHeaders.push_back(pObject->GetObjectHeader());
        pObject->SerializeContents(*this);
        // Also passes whatever SerializeContents left unread in the block.
        fnEndBlock();
        if (bMode1) {
            if (!m_bMementoMode) {
                const uint64_t nExtension = ReadCompactSize();
                if (nExtension != 0) {
                    KxmArchiveSizedBlock64 zExtension(*this, nExtension);
                    pObject->SerializeContentsExtension(*this);
                    zExtension.End();
                }
            } else {
                pObject->SerializeContentsExtension(*this);
            }
        }
        pObject->OnPostSerializeContents(*this);
        // The hook counts below are not written to memento archives, so reading them there would
        // consume foreign bytes.
        if (m_bMementoMode)
            return pObject;

        ClearDelayQueue();
        // Here the call registers the hooks and fills the queue, whose length is compared with the
        // written count: 3 written and 2 queued reserve one index. The queue is not run; the
        // relation phase clears it and calls SerializeRelations again for the data.
        pObject->SerializeRelations(*this);
        const uint8_t nWritten = ReadByte();
        const size_t nQueued = GetDelayQueueSize();
        // The writer's class registered more hooks than this one: reserve
        // their indices so that later references resolve as written.
        for (size_t i = nQueued; i < nWritten; ++i)
            MapVoidPointer(pUnknown, true);
        if (bMode1) {
            pObject->SerializeRelationsExtension(*this);
            const uint8_t nWrittenExtension = ReadByte();
            const size_t nQueuedExtension = GetDelayQueueSize() - nQueued;
            for (size_t i = nQueuedExtension; i < nWrittenExtension; ++i)
                MapVoidPointer(pUnknown, true);
        }
        return pObject;
    });
}

bool KxmArchive::IsObjectReadHere(const KxmObject* pObject) const
{
    // m_nReadObjectsInSet tells how much of m_vReadObjects is already in the set. After four
    // objects and a question, four more objects add only entries 4 to 7 at the next question. This
    // relies on the vector only growing.
    for (; m_nReadObjectsInSet < m_vReadObjects.size(); ++m_nReadObjectsInSet)
        m_zReadObjects.Set(m_vReadObjects[m_nReadObjectsInSet], true);
    return m_zReadObjects.Contains(pObject);
}

void KxmArchive::MapObject(const KxmSmartPtr<KxmObject>& pzObject)
{
    KXU_GUARD("KxmArchive::MapObject", [&] { MapObjectPointer(pzObject.Get()); });
}

// --- at-once passes -------------------------------------------------------------------

void KxmArchive::SerializeContentsAtOnce(KxmObject* pObject)
{
    // Writes or reads the bare contents: no class tag, no sizes and no index for the object. The
    // other side has to call the same pass on an object of the same class.
    KXU_GUARD("KxmArchive::SerializeContentsAtOnce", [&] {
        KXU_ASSERT(pObject != NULL);
        pObject->SerializeContents(*this);
        pObject->SerializeContentsExtension(*this);
        pObject->OnPostSerializeContents(*this);
    });
}

// Generic relations come before the others, as in the memento branch of TryToWriteObjectEx. The
// queue runs once, after both the relations and their extension have filled it.
void KxmArchive::SerializeRelationsAtOnce(KxmObject* pElement)
{
    KXU_GUARD("KxmArchive::SerializeRelationsAtOnce", [&] {
        KXU_ASSERT(pElement != NULL);
        DepthStep zDepth(m_iDepth);
        ClearDelayQueue();
        pElement->SerializeGenericRelations(*this);
        pElement->SerializeGenericRelationsExtension(*this);
        pElement->SerializeRelations(*this);
        pElement->SerializeRelationsExtension(*this);
        ExecDelaySerialize();
        pElement->OnPostSerializeRelations(*this);
    });
}

// The depth step makes each object reference met inside count as nested, so it is not taken for a
// new top object.
void KxmArchive::SerializeSmartPtrsAtOnce(KxmObject* pElement)
{
    KXU_GUARD("KxmArchive::SerializeSmartPtrsAtOnce", [&] {
        KXU_ASSERT(pElement != NULL);
        DepthStep zDepth(m_iDepth);
        pElement->SerializeSmartPtrs(*this);
        pElement->SerializeSmartPtrsExtension(*this);
    });
}

} // namespace mox
