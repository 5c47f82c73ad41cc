// The sub-handler of the content of a "Rep" element of type "brep": the
// "Elems" index, whose entries name B-rep elements by reference text and
// give them properties, and (through the base) the comp rep's properties,
// attributes and aliases. An entry's element is found only when the
// document refers to it ("e" and its id) or its properties are stored.
// For files of exactly 3.1 and 3.2 the layers that the index put on the
// topology go back to the geometry. A B-rep that the reading strategy left
// unloaded keeps its used entries as unloaded elements with their texts
// and is unloaded to a temporary file once the document is read.
//
// Unresolvable texts are not failures: "Unknown element(<text>)" is pushed
// with code 0 and the entry's element stays empty. Every other failure is
// logged under the operation's name and ends the read.
#ifndef KFI_BREP_SUB_HANDLER_H
#define KFI_BREP_SUB_HANDLER_H

#include "hdr/ax_ElementRecord.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"
#include "vuq_qox3/xml/KelElementHolder.h"

#include <cstdint>
#include <map>
#include <string>

namespace mox {

class KfiBrepSubHandler : public KelCompRepSubHandler {
public:
    // The reader is not owned.
    explicit KfiBrepSubHandler(KelQox3XmlReader* pzReader);
    ~KfiBrepSubHandler() override;

    // The comp rep the next "Rep" element is read into.
    void SetBrep(const KxmSmartPtr<KxmCompRep>& pzBrep);
    const KxmSmartPtr<KxmCompRep>& GetBrep() const { return m_pzBrep; }
    // Empty: the B-rep is read at once; else the member that holds it,
    // loaded after the document.
    void SetDeferredSubFileName(const std::string& strName) { m_strDeferredSubFile = strName; }
    const std::string& GetDeferredSubFileName() const { return m_strDeferredSubFile; }

    void StartHandler() override;
    void EndHandler() override;
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;

    // Attributes of the B-rep, made in its body. "pzAttributeOwner == GetBrep()".
    KxmSmartPtr<KxmAttribute> CreateAttribute(const KxmSmartPtr<KxmElementOwner>& pzAttributeOwner,
                                              int32_t iType) override;
    // "e<id>": the element of the index entry (found on first request);
    // others as the base. "zId.IsValid()" for an empty text.
    KxmSmartPtr<KxmElement> FindElementInOwnerById(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                   const std::string& strIdText) override;

    // The holder of one "Elem" entry; null without "id" or "ref".
    KelElementHolderPtr AddQox2Element(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    // The end of "Elems": layers of 3.1 and 3.2 files back to the geometry.
    void EndCompRep();

    size_t GetEntryCount() const { return m_mapEntries.size(); }

private:
    KxmSmartPtr<KxmCompRep> m_pzBrep;
    std::string m_strDeferredSubFile;
    const std::u16string m_strElemsName;
    const std::u16string m_strElemName;
    bool m_bInElems = false;
    std::map<int32_t, KelElementHolderPtr> m_mapEntries;
    KelElementHolderPtr m_pzCurrentHolder;
};

// The element a reference text names in the body: an unloaded element that
// keeps the text when bUnloaded is set ("pzOwnerBody != 0"), else the one
// found in the current body, or null with "Unknown element(<text>) for
// Qox2Element is skipped." pushed with code 0.
KxmSmartPtr<KxmElement> st_CreateQox2Element(const std::string& strText, _AX_BODY* pzOwnerBody, bool bUnloaded);

} // namespace mox

#endif
