// The polygon set of a polygon volume whose polygons are all triangles held
// in triangle storage: it is both a KxmPolygonSet and a KxmEpMultiTriangle.
// A polygon is a triangle (its identifier) with one loop, index 0, whose
// t-vertices are the triangle's primary vertex identifiers. There are no
// vectors, parameters, groups, strips or fans.
//
// While attached to a volume, every section of the storage is held by a
// section element (KxmTriangleSetSection), in section order; a change of a
// section first prepares its element for the change, so that undo sees it.
#ifndef KXM_TRIANGLE_SET_H
#define KXM_TRIANGLE_SET_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/ooc/KxmEpMultiTriangle.h"
#include "mox_model/polygon/KxmPolygonSet.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmPolygonVolume;
class KxmTriangleSetSection;

class KxmTriangleSet : public KxmPolygonSet, public KxmEpMultiTriangle {
public:
    // The argument is the storage's identifier mode (1: compact). Installs
    // the section-change notification.
    explicit KxmTriangleSet(int32_t iMode);
    // Section elements still bound give their sections back to the storage
    // first, so that neither side keeps a dangling section.
    ~KxmTriangleSet() override;

    // Owned by the caller, detached, without section elements; null (after
    // the failure hook) on failure.
    KxmTriangleSet* CreateClone() const;
    // A null volume calls the failure hook and changes nothing.
    void OnAttachToVolume(const KxmSmartPtr<KxmPolygonVolume>& pzVolume);
    // Unbinds and releases the section elements.
    void OnDetachFromVolume();
    // After an archive read: binds element i to section i (memento: the
    // element's section goes into the storage, else the element takes the
    // storage's section over).
    bool ValidateEpSection(bool bMemento);
    KxmPolygonVolume* GetPolygonVolume() const { return m_pPolygonVolume; }

    // The section elements, in section order while attached.
    const std::vector<KxmSmartPtr<KxmTriangleSetSection>>& GetSectionElements() const { return m_vpSectionElement; }
    // The volume's archive replaces the list by what it read.
    void SetSectionElementsForMoxInternalUse(const std::vector<KxmSmartPtr<KxmTriangleSetSection>>& vpElement);

    // ---- storage hooks ----
    // Creates the section elements of an attached, built storage.
    bool OnCreate() override;
    // Gives the two new sections of a split the storage's columns.
    bool MoveSplitContent(int64_t iSection, int64_t iFirst, int64_t iSecond) override;
    // Elements for the two new sections of a split.
    bool OnSectionsAdded(int64_t iSection, int64_t iFirst, int64_t iSecond) override;
    bool IsEqualTo(const KxmEpMultiTriangle& other) const override { return KxmEpMultiTriangle::IsEqualTo(other); }
    bool IsEqualTo(const KxmTriangleSet& other) const { return KxmEpMultiTriangle::IsEqualTo(other); }
    using KxmEpMultiTriangle::IsEqualTo;

    // ---- KxmPolygonSet ----
    uint32_t GetRequiredIndexSize() const override;
    int32_t GetDataType() const override { return KXM_POLYGON_SET_TYPE_TRIANGULATED; }
    int32_t GetNormalVectorMode() const override { return KXM_NORM_VEC_MODE_NONE; }
    int32_t GetUvParameterMode() const override { return KXM_UV_PARAM_MODE_NONE; }
    int64_t GetAllPolygonIndex(int64_t nAllocatedIndex, int64_t* aiPolygon) const override;
    int64_t GetAllLoopIndexInPolygon(int64_t iPolygon, int64_t nAllocatedIndex, int64_t* aiLoop) const override;
    int64_t GetAllTVertexIndexInLoop(int64_t iPolygon, int64_t iLoop, int64_t nAllocatedIndex,
                                     int64_t* aiTVertex) const override;
    int64_t GetTVertexVertexIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
    int64_t GetTVertexNormalVectorIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
    int64_t GetTVertexUvParameterIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
    int64_t GetVertexNormalVectorIndex(int64_t iVertex) const override;
    int64_t GetAllVertexIndex(int64_t nAllocatedIndex, int64_t* aiVertex) const override;
    int64_t GetAllVectorIndex(int64_t nAllocatedIndex, int64_t* aiVector) const override;
    int64_t GetAllParameterIndex(int64_t nAllocatedIndex, int64_t* aiParameter) const override;
    int64_t GetAllTriStripIndex(int64_t nAllocatedIndex, int64_t* aiTriStrip) const override;
    int64_t GetTriStrip(int64_t iTriStrip, int64_t nAllocatedIndex, int64_t* aiVertex,
                        int64_t* aiNormal) const override;
    int64_t GetTriStripPolygon(int64_t iTriStrip, int64_t nAllocatedIndex, int64_t* aiPolygon) const override;
    int64_t GetAllTriFanIndex(int64_t nAllocatedIndex, int64_t* aiTriFan) const override;
    int64_t GetTriFan(int64_t iTriFan, int64_t nAllocatedIndex, int64_t* aiVertex, int64_t* aiNormal) const override;
    int64_t GetTriFanPolygon(int64_t iTriFan, int64_t nAllocatedIndex, int64_t* aiPolygon) const override;
    // Keys are the archived attribute columns of the triangle (polygon) and
    // vertex rows; item sizes 4, 8, 12 or 24 by type.
    bool GetPolygonDataKey(const char* acKey, int32_t* piKey, int32_t* pnItemSize) const override;
    bool GetPolygonData(int64_t iPolygon, int32_t iKey, void* pBuffer) const override;
    bool GetVertexDataKey(const char* acKey, int32_t* piKey, int32_t* pnItemSize) const override;
    bool GetVertexData(int64_t iVertex, int32_t iKey, void* pBuffer) const override;
    KxmPolygonSetPoint GetVertexCoord(int64_t iVertex) const override;
    KxmPolygonSetPoint GetVector(int64_t iVector) const override;
    KxmPolygonSetUv GetParameter(int64_t iParameter) const override;
    int64_t GetAllPolygonGroupIndex(int64_t nAllocatedIndex, int64_t* aiPolygonGroup) const override;
    int64_t GetAllPolygonIndexInPolygonGroup(int64_t iPolygonGroup, int64_t nAllocatedIndex,
                                             int64_t* aiPolygon) const override;
    // A rigid matrix keeps the edit bookkeeping; any other resets it.
    void Transform(double dZeroTol, const double* adTransform) override;

    // The storage's archive form; bWithContents (file archives) includes the
    // section contents, which memento archives carry in the section elements.
    void Serialize(KxmArchive& ar, bool bWithContents);

private:
    // Makes the element of section i, bound to it by taking it over.
    KxmSmartPtr<KxmTriangleSetSection> CreateSectionElement(int64_t iSection);
    // Hands bound sections back to the storage, then drops the elements.
    void ReleaseSectionElements();
    bool GetDataKey(uint32_t nRow, const char* acKey, int32_t* piKey, int32_t* pnItemSize) const;
    bool GetData(uint32_t nRow, int64_t iId, int32_t iKey, void* pBuffer) const;

    int32_t m_iMode;
    KxmPolygonVolume* m_pPolygonVolume;
    std::vector<KxmSmartPtr<KxmTriangleSetSection>> m_vpSectionElement;
};

// The archive operators of the storage with its contents flag.
struct KxmTriangleSetArchiveForm {
    KxmTriangleSet* pzSet;
    bool bWithContents;
};
KxmArchive& operator<<(KxmArchive& ar, const KxmTriangleSetArchiveForm& zForm);
KxmArchive& operator>>(KxmArchive& ar, const KxmTriangleSetArchiveForm& zForm);

// Silences the section-change notification for its life; guards nest, and
// the notification returns when the outermost one ends.
class KxmTriangleSetNotifyBlocker {
public:
    KxmTriangleSetNotifyBlocker();
    ~KxmTriangleSetNotifyBlocker();
    KxmTriangleSetNotifyBlocker(const KxmTriangleSetNotifyBlocker&) = delete;
    KxmTriangleSetNotifyBlocker& operator=(const KxmTriangleSetNotifyBlocker&) = delete;
    static bool IsBlocking();
};

} // namespace mox

#endif
