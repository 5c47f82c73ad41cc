// A set of points held by a representation's scope. The points live in one
// exchangeable implementation: a plain point array, a point array with
// attributes (a new element starts with an empty one without attributes)
// or a point cloud. The element never switches by itself: callers do.
#ifndef KXM_MULTI_POINT_H
#define KXM_MULTI_POINT_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepChildElement.h"

#include <cstdint>
#include <memory>

namespace mox {

class KxmArchive;
class KxmCompRep;
class KxmElementMap;
class KxmModelSession;
class KxmMultiPointImpl;
class KxmPointArrayWithAttr;
class KxmPointCloud;

class KxmMultiPoint : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmMultiPoint)

    // The class of the implementation.
    enum : int32_t { ARRAY_TYPE = 0, CLOUD_TYPE = 1, ARRAY_ATTR_TYPE = 2 };

    KxmMultiPoint();
    ~KxmMultiPoint() override;

    // ---- Overrides ----
    // Element part, type, then the implementation in its own form; archives
    // below schema 50 (other than undo mementos) hold the first form.
    void SerializeContents(KxmArchive& ar) override;
    void OnTransform(double dZeroTol, const double* adTransform) override;
    KxmSmartPtr<KxmCompRepChildElement> OnCreateCloneInto(const KxmSmartPtr<KxmCompRep>& pzNewOwner,
                                                          KxmElementMap* pzCloneListener) override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;

    // ---- Points ----
    void AddPoint(const double* adXyz);
    void ReservePoint(uint64_t n);
    // Copies the first min(nMax, count) points and returns the count.
    uint64_t GetAllPoint(uint64_t nMax, double* adXyz) const;
    uint32_t GetRequiredIndexSizeForVuqInternalUse() const;
    int32_t GetMultiPointType() const { return m_eType; }
    // The implementation when it is an array with attributes, else null;
    // the changing form prepares the change first.
    const KxmPointArrayWithAttr* GetPointArrayWithAttr() const;
    KxmPointArrayWithAttr* GetPointArrayWithAttr();
    const KxmPointCloud* GetPointCloud() const;
    KxmPointCloud* GetPointCloud();

    // A new, empty implementation replaces the current one.
    KxmPointArrayWithAttr* InitializeMultiPointByPointArray(bool bHasColor, bool bHasIntensity, bool bHasNormal);
    KxmPointCloud* InitializeMultiPointByPointCloud();
    // The same without change preparation: loading only.
    KxmPointCloud* InitializeMultiPointByPointCloud_UsedOnlyForSerialize();
    // A cloud becomes an array with its colours and normals; arrays stay.
    void ConvertToArrayType();
    // An array becomes a cloud built from its points; a failed build leaves
    // the array ("bOk").
    void ConvertToCloudType();

    // A copy in no representation, in the session's family (this
    // element's family when none is given); null when the points could not
    // be copied.
    KxmSmartPtr<KxmMultiPoint> Duplicate(KxmModelSession* pzSession, KxmElementMap* pzElementMap) const;

    // Set by the polygon-representation reader; neither archived nor copied.
    uint8_t GetReferenceFlagForVuqInternalUse() const { return m_ucReferenceFlag; }
    int32_t GetReferenceNumberForVuqInternalUse() const { return m_iReferenceNumber; }
    void SetReferenceForVuqInternalUse(uint8_t ucFlag, int32_t iNumber)
    {
        m_ucReferenceFlag = ucFlag;
        m_iReferenceNumber = iNumber;
    }

private:
    void PrepareShapeChange();
    void SerializeContents_MOXver1(KxmArchive& ar);
    // The implementation's copy; null when it gave none (a cloud reports
    // why through the out-of-core failure hook).
    std::unique_ptr<KxmMultiPointImpl> CloneImplementation() const;
    // Installs the copy in the new element and copies the properties.
    void CreateCloneIntoImpl(KxmMultiPoint& zNew, std::unique_ptr<KxmMultiPointImpl> pCopy,
                             KxmElementMap* pzElementMap) const;
    void Install(KxmMultiPointImpl* pImpl, int32_t eType);

    int32_t m_eType;
    std::unique_ptr<KxmMultiPointImpl> m_pzMultiPointImpl;
    uint8_t m_ucReferenceFlag;
    int32_t m_iReferenceNumber;
};

using KxmMultiPointPtr = KxmSmartPtr<KxmMultiPoint>;

} // namespace mox

#endif
