/*
 * Arranges cameras and camera folders in a hierarchy built from plain attributes. A folder is an
 * attribute of type AX_CAMERA_FOLDER whose name, root flag and children are properties on it, and
 * a KxmCameraFolder object works as a handle on that attribute. The static creators return the
 * bare attribute, which the caller wraps to work with it. Children are relations from the folder
 * to elements of the same owner, and the parent is found by following the same relations backwards
 * from the child.
 */
#include "mox_attribute/KxmCameraFolder.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

// Names the relation in which the folder is the master and the child the slave. Parent lookups use
// the same key from the child's side, so all users of it must agree.
const char st_acChildrenKey[] = "$Children";
const char st_acIsRootKey[] = "$IsRoot";
const char st_acNameKey[] = "$Name";

// The rule for children: a camera or another folder, in the same owner as the folder. Owners are
// compared by identity, so an equal-looking owner elsewhere does not count. Neither pointer is
// checked for null here, so callers do that first.
bool st_IsAllowedAsChild(const KxmSmartPtr<KxmAttribute>& pzFolder, const KxmSmartPtr<KxmAttribute>& pzChild)
{
    return KXU_GUARD("st_IsAllowedAsChild", [&] {
        const int32_t iType = pzChild->GetAttributeType();
        if (iType != AX_CAMERA && iType != AX_CAMERA_FOLDER)
            return false;
        return pzChild->GetElementOwner().GetIdentity() == pzFolder->GetElementOwner().GetIdentity();
    });
}

// Shared by the three child getters, which differ in the two flags. Results are appended in
// relation order and pzChildren is not cleared, so a vector that already has entries keeps them.
void GetCameraFolderChildren(const KxmSmartPtr<KxmAttribute>& pzFolder,
                             std::vector<KxmSmartPtr<KxmAttribute>>* pzChildren, bool bWantCamera, bool bWantFolder)
{
    KXU_GUARD("KxmCameraFolder::GetCameraFolderChildren", [&] {
        KXU_ASSERT(!pzFolder.IsNull());
        KXU_ASSERT(pzChildren != NULL);
        int32_t nRelation = 0;
        std::vector<KxmGenericRUHListRelation*> vecRelation;
        pzFolder->GetElementProperty(st_acChildrenKey, &nRelation, &vecRelation);
        for (KxmGenericRUHListRelation* pRelation : vecRelation) {
            KxmSmartPtr<KxmAttribute> pzChild;
            // Passes over empty relations and slaves that are not attributes, since the type check
            // below needs an attribute.
            if (pRelation == nullptr || !pRelation->GetSlaveElement().DynamicCast(pzChild))
                continue;
            // The rule is applied again on reading, so a related attribute that does not meet it
            // is left out silently, where AddChild would throw.
            if (!st_IsAllowedAsChild(pzFolder, pzChild))
                continue;
            const int32_t iType = pzChild->GetAttributeType();
            if ((iType == AX_CAMERA && bWantCamera) || (iType == AX_CAMERA_FOLDER && bWantFolder))
                pzChildren->push_back(pzChild);
        }
    });
}

} // namespace

KxmCameraFolder::KxmCameraFolder(KxmAttribute* pzAttribute) : m_pzAttribute(pzAttribute)
{
    // The null check has to come first, because the type check reads through the pointer.
    KXU_ASSERT(!m_pzAttribute.IsNull());
    KXU_ASSERT(m_pzAttribute->GetAttributeType() == AX_CAMERA_FOLDER);
}

KxmCameraFolder::KxmCameraFolder(const KxmSmartPtr<KxmAttribute>& pzAttribute) : m_pzAttribute(pzAttribute)
{
    KXU_ASSERT(!m_pzAttribute.IsNull());
    KXU_ASSERT(m_pzAttribute->GetAttributeType() == AX_CAMERA_FOLDER);
}

KxmCameraFolder::~KxmCameraFolder() = default;

KxmSmartPtr<KxmAttribute> KxmCameraFolder::CreateCameraFolder3(const KxmSmartPtr<KxmElementOwner>& pzOwner3,
                                                               const std::string& strName, bool bIsRoot)
{
    return KXU_GUARD("KxmCameraFolder::CreateCameraFolder3", [&] {
        KXU_ASSERT(!pzOwner3.IsNull());
        KxmSmartPtr<KxmAttribute> pzAttr = pzOwner3->CreateAttribute();
        KXU_ASSERT(!pzAttr.IsNull());
        pzAttr->SetAttributeType(AX_CAMERA_FOLDER);
        // The flag is written even when false, because GetAllRootCameraFolderInModel asserts that
        // each folder has it.
        pzAttr->SetBoolProperty(st_acIsRootKey, bIsRoot);
        // An empty name leaves the property out, so that GetName returns false for an unnamed
        // folder instead of giving an empty text.
        if (!strName.empty())
            pzAttr->SetTextProperty(st_acNameKey, strName);
        return pzAttr;
    });
}

// Puts the folder in the model component, which is where GetAllRootCameraFolderInModel looks.
KxmSmartPtr<KxmAttribute> KxmCameraFolder::CreateCameraFolder(const KxmModelSessionPtr& pzModel,
                                                              const std::string& strName, bool bIsRoot)
{
    return KXU_GUARD("KxmCameraFolder::CreateCameraFolder", [&] {
        KXU_ASSERT(!pzModel.IsNull());
        return CreateCameraFolder3(pzModel->GetModelComponent(), strName, bIsRoot);
    });
}

// Searches the model component's own attributes, so a root folder made by CreateCameraFolder3 in
// another owner is not among the results. Found folders are appended to the vector without
// clearing it.
void KxmCameraFolder::GetAllRootCameraFolderInModel(const KxmModelSessionPtr& pzModel,
                                                    std::vector<KxmSmartPtr<KxmAttribute>>* pzAllRootCameraFolder)
{
    KXU_GUARD("KxmCameraFolder::GetAllRootCameraFolderInModel", [&] {
        KXU_ASSERT(!pzModel.IsNull());
        KXU_ASSERT(pzAllRootCameraFolder != NULL);
        const KxmSmartPtr<KxmElementOwner> pzModelComponent = pzModel->GetModelComponent();
        KXU_ASSERT(!pzModelComponent.IsNull());
        std::vector<KxmSmartPtr<KxmAttribute>> vecFolder;
        pzModelComponent->GetAllAttributeOfType(AX_CAMERA_FOLDER, &vecFolder);
        for (const KxmSmartPtr<KxmAttribute>& pzFolder : vecFolder) {
            bool bIsRoot = false;
            const bool bOk = pzFolder->GetBoolProperty(st_acIsRootKey, &bIsRoot);
            // A folder without the flag is an error here, while IsRootFolder simply takes it as
            // not root.
            KXU_ASSERT(bOk);
            if (bIsRoot)
                pzAllRootCameraFolder->push_back(pzFolder);
        }
    });
}

void KxmCameraFolder::AddChild(const KxmSmartPtr<KxmAttribute>& pzChild)
{
    KXU_GUARD("KxmCameraFolder::AddChild", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(!pzChild.IsNull());
        KXU_ASSERT(m_pzAttribute->GetAttributeType() == AX_CAMERA_FOLDER);
        // Runs after the null checks above because it reads through both pointers. A camera from
        // another owner, for example, ends in the throw and no relation is inserted.
        if (!st_IsAllowedAsChild(m_pzAttribute, pzChild))
            KXU_THROW("pzChild is not allowed as child.");
        m_pzAttribute->InsertElementProperty(st_acChildrenKey, KxmSmartPtr<KxmElement>(pzChild));
    });
}

void KxmCameraFolder::RemoveChild(const KxmSmartPtr<KxmAttribute>& pzChild)
{
    KXU_GUARD("KxmCameraFolder::RemoveChild", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(!pzChild.IsNull());
        KXU_ASSERT(m_pzAttribute->GetAttributeType() == AX_CAMERA_FOLDER);
        // Relations are filed under a numeric code made from the key, and the pair is removed by
        // that code. The child rule is not checked, so a child that no longer meets it can still
        // be taken out.
        const int32_t iCode = m_pzAttribute->PrepareGruhMeaningCode(st_acChildrenKey);
        m_pzAttribute->RemoveGruhPair(KxmSmartPtr<KxmElement>(pzChild), iCode);
    });
}

// Cameras and subfolders come back mixed in one list; callers tell them apart by attribute type.
void KxmCameraFolder::GetChildren(std::vector<KxmSmartPtr<KxmAttribute>>* pzChildren) const
{
    KXU_GUARD("KxmCameraFolder::GetChildren",
              [&] { GetCameraFolderChildren(m_pzAttribute, pzChildren, true, true); });
}

void KxmCameraFolder::GetChildCamera(std::vector<KxmSmartPtr<KxmAttribute>>* pzChildren) const
{
    KXU_GUARD("KxmCameraFolder::GetChildCamera",
              [&] { GetCameraFolderChildren(m_pzAttribute, pzChildren, true, false); });
}

void KxmCameraFolder::GetChildFolder(std::vector<KxmSmartPtr<KxmAttribute>>* pzChildren) const
{
    KXU_GUARD("KxmCameraFolder::GetChildFolder",
              [&] { GetCameraFolderChildren(m_pzAttribute, pzChildren, false, true); });
}

bool KxmCameraFolder::IsSetParentFolder() const
{
    return KXU_GUARD("KxmCameraFolder::IsSetParentFolder", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        const int32_t iCode = m_pzAttribute->PrepareGruhMeaningCode(st_acChildrenKey);
        // Counts the relations that have this folder as the child. Exactly one means it has a
        // parent; none or several give false.
        return m_pzAttribute->GetGruhListSize(iCode, false, true) == 1;
    });
}

KxmSmartPtr<KxmAttribute> KxmCameraFolder::GetParentFolder() const
{
    return KXU_GUARD("KxmCameraFolder::GetParentFolder", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KxmSmartPtr<KxmAttribute> pzParent;
        const int32_t iCode = m_pzAttribute->PrepareGruhMeaningCode(st_acChildrenKey);
        // The same test as in IsSetParentFolder, so both methods agree: with no parent, or more
        // than one, the result is a null pointer.
        if (m_pzAttribute->GetGruhListSize(iCode, false, true) != 1)
            return pzParent;
        const KxmGenericRUHList* pList = m_pzAttribute->GetGenericRUHListPointer();
        // Walks from the list to the hook for this code and on to its first relation. Each step
        // may give null, in which case pzParent is returned empty and nothing is thrown.
        const KxmGenericRUHListRelationHook* pHook = pList != nullptr ? pList->FindRelationHook(iCode) : nullptr;
        const KxmGenericRUHListRelation* pRelation = pHook != nullptr ? pHook->GetFirstSlaveRelation() : nullptr;
        if (pRelation != nullptr)
            pRelation->GetMasterElement().DynamicCast(pzParent);
        return pzParent;
    });
}

// Returns whether a name is stored. pstrName may be null when only that matters, and it is left
// unchanged when there is no name.
bool KxmCameraFolder::GetName(std::string* pstrName) const
{
    return KXU_GUARD("KxmCameraFolder::GetName", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        std::string strName;
        if (!m_pzAttribute->GetTextProperty(st_acNameKey, &strName))
            return false;
        if (pstrName != nullptr)
            *pstrName = strName;
        return true;
    });
}

void KxmCameraFolder::SetName(const std::string& strName)
{
    KXU_GUARD("KxmCameraFolder::SetName", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        // Passes an empty name on as well, unlike CreateCameraFolder3, which then stores no name
        // at all.
        m_pzAttribute->SetTextProperty(st_acNameKey, strName);
    });
}

bool KxmCameraFolder::IsRootFolder() const
{
    return KXU_GUARD("KxmCameraFolder::IsRootFolder", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        bool bIsRoot = false;
        // Both parts are needed: the property must exist and be true, so a folder without the flag
        // is not a root.
        return m_pzAttribute->GetBoolProperty(st_acIsRootKey, &bIsRoot) && bIsRoot;
    });
}

// Changes just the flag; parent and children relations stay as they are. The model-wide search
// reads the flag on each call, so the change shows in the next one.
void KxmCameraFolder::SetRootFolder(bool bIsRoot)
{
    KXU_GUARD("KxmCameraFolder::SetRootFolder", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        m_pzAttribute->SetBoolProperty(st_acIsRootKey, bIsRoot);
    });
}

} // namespace mox
