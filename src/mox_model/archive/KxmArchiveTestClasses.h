// Small object classes of a library "TST" for archive tests and fuzzing:
// an owner with an owning ring of nodes and a one-to-one link that holds one
// node, nodes with a value and a smart pointer, and a node class that a
// reader may not know. Include from one source file per program only.
#ifndef KXM_ARCHIVE_TEST_CLASSES_H
#define KXM_ARCHIVE_TEST_CLASSES_H

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmRUH1To1.h"
#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <memory>
#include <string>

namespace mox {
namespace archive_test {

// Counts destroyed nodes, ArcTstOtherNode included, since destroying one runs the base destructor
// too. The reference lets a test set the count back; nothing here resets it.
inline int& TstNodeDestroyed()
{
    static int s_n = 0;
    return s_n;
}

// Gives the same value whatever library table is passed, and the same one the classes are
// registered with below.
inline uint32_t TstSchema(const KxmLibInfoTable&)
{
    return 0x80000007u;
}

class ArcTstOwner;

class ArcTstNode : public KxmObject {
    KXM_DECLARE_DYNCREATE(ArcTstNode)

    ArcTstNode() : m_zOwnerHook(this), m_zLink(this) {}
    ~ArcTstNode() override { ++TstNodeDestroyed(); }

    void SerializeContents(KxmArchive& ar) override
    {
        // A negative value travels as its unsigned bit pattern: -1 is written as 0xFFFFFFFF, which
        // takes five bytes in compact mode, and the cast back gives -1 again.
        if (ar.IsStoring())
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_iValue));
        else
            m_iValue = static_cast<int32_t>(ar.ReadCompactUInt32());
    }
    void SerializeRelations(KxmArchive& ar) override
    {
        // The order is part of the format: one method serves both directions, so a change here
        // makes stored archives unreadable.
        m_zOwnerHook.Serialize(ar);
        m_zLink.Serialize(ar);
    }
    void SerializeSmartPtrs(KxmArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_pzRef;
        else
            ar >> m_pzRef;
    }

    int32_t m_iValue = 0;
    KxmRUHNTo1<ArcTstNode, ArcTstOwner> m_zOwnerHook;
    // The held end of the link; m_zLinkBack of the owner is the holding end.
    KxmRUH1To1<ArcTstNode, ArcTstOwner, KxmDefaultRUHObserver, KXM_RUH_HELD> m_zLink;
    KxmSmartPtr<ArcTstNode> m_pzRef;
};

// Writes one more byte of contents than a node.
class ArcTstOtherNode : public ArcTstNode {
    KXM_DECLARE_DYNCREATE(ArcTstOtherNode)

    void SerializeContents(KxmArchive& ar) override
    {
        ArcTstNode::SerializeContents(ar);
        // The byte stored is fixed and does not come from m_byExtra, so 0x5A in that field after
        // loading shows that the extra byte was read.
        if (ar.IsStoring())
            ar.WriteByte(0x5A);
        else
            m_byExtra = ar.ReadByte();
    }
    uint8_t m_byExtra = 0;
};

class ArcTstOwner : public KxmObject {
    KXM_DECLARE_DYNCREATE(ArcTstOwner)

    ArcTstOwner() : m_zNodes(this), m_zLinkBack(this) {}

    void SerializeContents(KxmArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_strName;
        else
            ar >> m_strName;
    }
    void SerializeRelations(KxmArchive& ar) override
    {
        m_zNodes.Serialize(ar);
        m_zLinkBack.Serialize(ar);
    }

    std::string m_strName;
    KxmRUH1ToN<ArcTstOwner, ArcTstNode> m_zNodes;
    KxmRUH1To1<ArcTstOwner, ArcTstNode, KxmDefaultRUHObserver, KXM_RUH_HOLDING> m_zLinkBack;
};

::mox::KxmObjectBase* ArcTstNode::CreateThisObject()
{
    // The three CreateThisObject functions are defined outside their classes without inline, so a
    // second source file including this header would define them again and the program would not
    // link.
    return new ArcTstNode;
}
::mox::KxmObjectBase* ArcTstOtherNode::CreateThisObject()
{
    return new ArcTstOtherNode;
}
::mox::KxmObjectBase* ArcTstOwner::CreateThisObject()
{
    return new ArcTstOwner;
}
KXM_IMPLEMENT_RUNTIME_CLASS_EX(ArcTstOwner, KxmObject, 0x80000007u, "TST", 3, &TstSchema, &ArcTstOwner::CreateThisObject)
KXM_IMPLEMENT_RUNTIME_CLASS_EX(ArcTstNode, KxmObject, 0x80000007u, "TST", 3, &TstSchema, &ArcTstNode::CreateThisObject)
KXM_IMPLEMENT_RUNTIME_CLASS_EX(ArcTstOtherNode, ArcTstNode, 0x80000007u, "TST", 3, &TstSchema,
                               &ArcTstOtherNode::CreateThisObject)

// A family that creates the test classes; bWithOther also knows ArcTstOtherNode.
class TstFamily {
public:
    // With bWithOther false the table has no ArcTstOtherNode, so a family made that way can play
    // the reader that meets a class it does not know.
    explicit TstFamily(bool bWithOther = true)
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable());
        pzTable->AddRuntimeClass(ArcTstOwner::GetThisClass());
        pzTable->AddRuntimeClass(ArcTstNode::GetThisClass());
        if (bWithOther)
            pzTable->AddRuntimeClass(ArcTstOtherNode::GetThisClass());
        m_zFamily.SetRuntimeClassTable(pzTable);
        m_zFamily.SetDefaultObjectPlugin(new KxmObjectPlugin());
    }
    // The pointer is good only as long as this TstFamily lives.
    KxmObjectFamily* Get() { return &m_zFamily; }

    template <class T>
    KxmSmartPtr<T> Create()
    {
        return MogCreateObject<T>(&m_zFamily);
    }

private:
    KxmObjectFamily m_zFamily;
};

// Holds the same library name and number as the class registrations. As a local static it is built
// on first use, and the reference stays good from call to call.
inline const KxmLibInfoTable& TstTable()
{
    static const KxmLibInfoTable s_zTable{{"TST", 3}};
    return s_zTable;
}

} // namespace archive_test
} // namespace mox

#endif
