// An error-information record of the processing log: the problem's type,
// its texts and positions, the data of the CAD entity it came from and the
// elements it concerns. Made and filled by the error-information store,
// owned by the log-entity container of its element owner, written by the
// error sections of the log as one "Error" element.
//
// Related elements are kept as element log entities in two lists: those
// added by version-2 handle and those added as object-model objects. The
// record owns them.
#ifndef KFI_ERROR_INFO_H
#define KFI_ERROR_INFO_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_qox3/xml/KelErrorInfoBase.h"

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuString.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace mox {
class KxmElement;
class KxmElementMap;
} // namespace mox

namespace vuq {

class KfiElementLogEntity;

class KfiErrorInfo : public KelErrorInfoBase {
public:
    // The entity type code of a record without an original entity.
    enum : int32_t { KFI_ENTITY_TYPE_NONE = 255 };

    // Empty texts, no positions, no related elements.
    KfiErrorInfo();
    // Deletes the related entities.
    ~KfiErrorInfo() override;

    // Sets every field. A null text gives an empty one; a null description
    // the default description of the error type; the positions replace the
    // former ones (positionCount below 0 counts as 0, and null positions
    // with a count are refused: "adPositions != 0"); the entity type keeps
    // its low byte.
    void SetData(int32_t iErrorType, const char* acSubType, const char* acDescription, int32_t nPosition,
                 const double (*adPositions)[3], const char* acFileName, const char* acCadId,
                 const char* acCadEntityType, int32_t iEntityType);

    // B-rep elements (types 0, 2 to 6, 8, 9) as B-rep entities; a body as
    // the component that owns its comp rep, an attribute as its format-3
    // attribute, an assembly as its component, an instance as its
    // occurrence instance (each a general entity when it exists); other
    // types add nothing. "pzElem != 0".
    void AddQox2RelatedElement(AX_ELEMENT* pzElem);
    // An object-model element: by its version-2 handle's type when it has
    // one (B-rep types to the version-2 list, 10, 14, 16, 17 as a general
    // entity to the version-3 list, others nothing); else a general entity
    // in the version-3 list. A null element adds a general entity that
    // writes nothing.
    void AddQox3RelatedElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);
    // Nothing with an empty version-2 list; otherwise removes the entities
    // of that list that name pzOld and adds pzNew by handle.
    void ReplaceQox2RelatedElement(const mox::KxmSmartPtr<mox::KxmElement>& pzOld, AX_ELEMENT* pzNew);

    // One "Error" element (see the .cpp for its layout); 0, or 99 after
    // logging under "KfiErrorInfo::Serialize".
    int32_t Serialize(std::ostream& os, const int32_t& iLogVersion) override;
    // Every related entity records its element's data; those that cannot
    // are dropped.
    void RecordEntityData() override;
    // Positions and the entities' positions through the 4 x 4 matrix.
    void TransformErrorInfo(double dZeroTol, const double* adMatrix) override;
    // A new record with the same fields and copies of the entities, whose
    // elements are mapped through the map.
    KelErrorInfoBase* CopyErrorInfo(mox::KxmElementMap* pzElementMap) const override;
    // An entity of either list names the element.
    bool IsRelatedTo(const mox::KxmSmartPtr<mox::KxmElement>& pzElement) const override;

    int32_t GetErrorType() const { return m_iErrorType; }
    const KxuString& GetSubType() const { return m_strSubType; }
    const KxuString& GetDescription() const { return m_strDescription; }
    const KxuString& GetFileName() const { return m_strFileName; }
    const KxuString& GetCadId() const { return m_strCadId; }
    const KxuString& GetCadEntityType() const { return m_strCadEntityType; }
    uint8_t GetEntityType() const { return m_eEntityType; }
    const std::vector<std::array<double, 3>>& GetPositions() const { return m_vzPosition; }
    size_t GetQox2RelatedCount() const { return m_vpzQox2Related.size(); }
    size_t GetQox3RelatedCount() const { return m_vpzQox3Related.size(); }

private:
    int32_t m_iErrorType = 0;
    std::vector<std::array<double, 3>> m_vzPosition;
    KxuString m_strSubType;
    KxuString m_strDescription;
    KxuString m_strFileName;
    KxuString m_strCadId;
    KxuString m_strCadEntityType;
    uint8_t m_eEntityType = KFI_ENTITY_TYPE_NONE;
    std::vector<KfiElementLogEntity*> m_vpzQox2Related;
    std::vector<KfiElementLogEntity*> m_vpzQox3Related;
};

} // namespace vuq

#endif
