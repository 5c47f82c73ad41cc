// A set of polylines held by a representation's scope. The polylines share
// one coordinate array, in one of two layouts fixed when the set is
// initialised: each polyline owns a run of coordinates (point array), or
// the coordinates form a vertex pool and each polyline is a run of vertex
// indices (index array). Everything is numbered from 1; entry 0 of each
// array is a placeholder.
#ifndef KXM_MULTI_POLYLINE_H
#define KXM_MULTI_POLYLINE_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/polygon/KxmPolygonSet.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepChildElement.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmCompRep;
class KxmElementMap;

enum KxmEnumPolylineSetType : int32_t { KXM_POLYLINE_SET_TYPE_POINT_ARRAY = 0, KXM_POLYLINE_SET_TYPE_INDEX_ARRAY = 1 };

class KxmMultiPolyline : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmMultiPolyline)

    KxmMultiPolyline();
    ~KxmMultiPolyline() override;

    // ---- Overrides ----
    // Element part, type, coordinates, vertex indices, begins.
    void SerializeContents(KxmArchive& ar) override;
    void OnTransform(double dZeroTol, const double* adTransform) override;
    KxmSmartPtr<KxmCompRepChildElement> OnCreateCloneInto(const KxmSmartPtr<KxmCompRep>& pzNewOwner,
                                                          KxmElementMap* pzCloneListener) override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;

    // ---- Contents ----
    void InitializePolylineSet(int32_t eType);
    void Clear();
    int32_t GetPolylineSetType() const { return m_eType; }
    // Returns the new polyline's index.
    int64_t AddPolyline();
    // Point-array layout: the coordinate joins the last polyline.
    int64_t AddVertexForLastPolyline(const KxmPolygonSetPoint& point);
    // Index-array layout: a coordinate of the pool, and a pool vertex for
    // the last polyline.
    int64_t AddVertex(const KxmPolygonSetPoint& point);
    void AddVertexForLastPolyline(uint64_t iVertex);
    void ReserveVertex(int64_t n);

    int64_t GetAllPolylineIndex(int64_t nAllocatedIndex, int64_t* aiPolyline) const;
    int64_t GetAllVertexIndex(int64_t nAllocatedIndex, int64_t* aiVertex) const;
    int64_t GetAllVertexIndexInPolyline(int64_t iPolyline, int64_t nAllocatedIndex, int64_t* aiVertex) const;
    int64_t GetAllCoordInPolyline(int64_t iPolyline, int64_t nAllocatedIndex, KxmPolygonSetPoint* aPoint) const;
    // Coordinate of a vertex index.
    KxmPolygonSetPoint GetVertexCoord(int64_t iVertex) const;
    uint32_t GetRequiredIndexSizeForVuqInternalUse() const;

    // Set by the polygon-representation reader; neither archived nor copied.
    uint8_t GetReferenceFlagForVuqInternalUse() const { return m_ucReferenceFlag; }
    int32_t GetReferenceNumberForVuqInternalUse() const { return m_iReferenceNumber; }
    void SetReferenceForVuqInternalUse(uint8_t ucFlag, int32_t iNumber)
    {
        m_ucReferenceFlag = ucFlag;
        m_iReferenceNumber = iNumber;
    }

private:
    int64_t VertexEnd(int64_t iPolyline) const;
    void PrepareArrayChange();

    int32_t m_eType;
    std::vector<KxmPolygonSetPoint> m_zCoordinates;
    std::vector<uint64_t> m_zVertexIndices;
    std::vector<uint64_t> m_zPolylineBegins;
    uint8_t m_ucReferenceFlag;
    int32_t m_iReferenceNumber;
};

using KxmMultiPolylinePtr = KxmSmartPtr<KxmMultiPolyline>;

} // namespace mox

#endif
