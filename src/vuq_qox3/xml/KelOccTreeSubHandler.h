// The sub-handler of an "OccTree" element. It builds the tree's
// occurrences and occurrence instances from the nested "Occ"/"OccInst"
// elements, links each occurrence to its base occurrence and its comp rep,
// and gives every "Properties" element to the property sub-handler with the
// owner it belongs to (the tree, the innermost open occurrence or its
// parent instance).
//
// A "rep" reference that names an alias not read yet (a component's
// "Aliases" follow its trees) waits as a post-process for the owner of the
// alias and is set when that owner's post-processing runs.
//
// The component sub-handler holds one of these, sets the tree before it
// pushes it (SetOccTree) and reuses it for every tree.
#ifndef KEL_OCC_TREE_SUB_HANDLER_H
#define KEL_OCC_TREE_SUB_HANDLER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_qox3/xml/KelElementOwnerSax2SubHandler.h"

#include <map>
#include <string>
#include <vector>

namespace mox {

class KxmAttribute;
class KxmElement;
class KxmElementOwner;
class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;

class KelOccTreeSubHandler : public KelElementOwnerSax2SubHandler {
public:
    // The reader is not owned.
    explicit KelOccTreeSubHandler(KelQox3XmlReader* pzReader);
    ~KelOccTreeSubHandler() override;

    // Set before the sub-handler is pushed; released at the element's end.
    void SetOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree);
    const KxmSmartPtr<KxmOccTree>& GetOccTree() const { return m_pzOccTree; }

    void StartHandler() override;
    // Runs the post-processes waiting for the tree, then lets go of the tree.
    void EndHandler() override;
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;

    // The tree.
    KxmSmartPtr<KxmElementOwner> GetElementOwner() override;
    // Attributes of the tree only (null for another owner).
    KxmSmartPtr<KxmAttribute> CreateAttribute(const KxmSmartPtr<KxmElementOwner>& pzAttributeOwner,
                                              int32_t iType) override;
    // The occurrences and instances read under their id texts, then the
    // base's; null for an owner other than the tree. A miss is recorded
    // ("Missing id, %s, in occurrence tree.", code 0). "!GetOccTree().IsNull()".
    KxmSmartPtr<KxmElement> FindElementInOwnerById(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                   const std::string& strIdText) override;

    // The occurrence of an "Occ" element, or null (nothing made) when its
    // "base" names no occurrence. "iId > 0", "!pzBaseOcc.IsNull()".
    KxmSmartPtr<KxmOccurrence> AddOccurrence(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    // Applies an "OccInst" to the parent instance of the innermost open
    // occurrence. "!pzOccInst.IsNull()".
    KxmSmartPtr<KxmOccInst> ModifyOccInst(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    // The occurrence that reference data name, else null. "!strRefData.empty()".
    KxmSmartPtr<KxmOccurrence> GetBaseOccurrence(const std::string& strReference);
    // Sets the comp rep that owner part and element part of a "rep"
    // reference name. False when it cannot be set now; *ppzOwner is the
    // owner found (null when none), for which the setting may wait.
    bool SetRepresentationOfOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence,
                                       const std::string& strOwnerPart, const std::string& strElementPart,
                                       KxmSmartPtr<KxmElementOwner>* ppzOwner);

    void PushPropertyOwner(const KxmSmartPtr<KxmElement>& pzElement);
    void PopPropertyOwner();

private:
    const std::u16string m_strOccTreeName;
    const std::u16string m_strOccName;
    const std::u16string m_strOccInstName;
    const std::u16string m_strBaseName;
    const std::u16string m_strRepName;
    const std::u16string m_strIsConfiguredName;

    KxmSmartPtr<KxmOccTree> m_pzOccTree;
    // One entry per open element of the handler, the tree at the bottom;
    // null for elements that own no properties.
    std::vector<KxmSmartPtr<KxmElement>> m_vpzPropertyOwner;
    // The open "Occ" elements, outermost first.
    std::vector<KxmSmartPtr<KxmOccurrence>> m_vpzOccurrence;
    std::map<std::string, KxmSmartPtr<KxmElement>> m_mapIdToElement;
    // An "Occ" was just made and its "OccInst" may still come.
    bool m_bOccInstPending;
};

} // namespace mox

#endif
