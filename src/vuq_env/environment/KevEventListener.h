// The model's listener of element-owner events and of the format-3
// reader's events. It lives in the model record's format-3 entity and
// carries copies and transformations of attributes over to the owners' log
// entity containers, and numbers attributes the reader creates on the
// model component into the model's id index table.
#ifndef KEV_EVENT_LISTENER_H
#define KEV_EVENT_LISTENER_H

#include "vuq_qox3/xml/KelQox3XmlReaderEventListener.h"

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/object/KxmVuqElementOwnerEventListener.h"

#include <cstdint>
#include <vector>

namespace mox {
class KxmAttribute;
class KxmComponent;
} // namespace mox

namespace vuq {

// Options of the format-3 reader, read and written as a whole.
struct KevQox3ReaderOption {
    // The reader registers the B-rep comp-rep reader under "brep".
    int32_t iReadBrep = 1;
    // The reader registers the polygon reader under "PolygonRep".
    int32_t iReadPolygonRep = 1;
    // Called with each component the reader creates.
    void (*pfCreatedComponentCallback)(mox::KxmComponent* pzComponent) = nullptr;
    int64_t iReserved = 0;
    int32_t iSetting = 1;
};

class KevEventListener : public mox::KxmVuqElementOwnerEventListener, public KelQox3XmlReaderEventListener {
public:
    typedef std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> AttributeList;
    typedef std::vector<mox::KxmSmartPtr<mox::KxmComponent>> ComponentList;

    KevEventListener() = default;
    ~KevEventListener() override;

    // ---- Element-owner events ----
    // When the source owner has a log entity container, its error
    // information is copied into the destination owner's (made when missing).
    void OnPostCopyAllAttribute(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzSource,
                                const mox::KxmSmartPtr<mox::KxmElementOwner>& pzDestination,
                                mox::KxmElementMap* pzCopyMap) override;
    // The owner's container, when it has one, follows the transformation.
    void OnPostTransformAllAttribute(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, double dValue,
                                     const double* adMatrix) override;

    // ---- Reader events ----
    // The reader options' callback and the created-components collection
    // receive the component.
    void OnCreateComponent(int32_t iComponentNumber, const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent) override;
    // An attribute of the model component gets id -1 and enters the current
    // model's id index table, and the created-attributes collection.
    void OnCreateComponentAttribute(const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent,
                                    const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute) override;

    const KevQox3ReaderOption& GetReaderOption() const { return m_zReaderOption; }
    void SetReaderOption(const KevQox3ReaderOption& zOption) { m_zReaderOption = zOption; }
    // Not owned; null stops collecting.
    void SetCreatedAttributeList(AttributeList* pvzAttribute) { m_pvzCreatedAttribute = pvzAttribute; }
    AttributeList* GetCreatedAttributeList() const { return m_pvzCreatedAttribute; }
    void SetCreatedComponentList(ComponentList* pvzComponent) { m_pvzCreatedComponent = pvzComponent; }
    ComponentList* GetCreatedComponentList() const { return m_pvzCreatedComponent; }

    // The model record's maker of its listener.
    static mox::KxmVuqElementOwnerEventListener* CreateForModel();

private:
    KevQox3ReaderOption m_zReaderOption;
    AttributeList* m_pvzCreatedAttribute = nullptr;
    ComponentList* m_pvzCreatedComponent = nullptr;
};

} // namespace vuq

#endif
