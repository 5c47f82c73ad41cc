// Plane validation items of the cuboid approximation: one item per S-face,
// or per S-edge that needs a plane of its own, holding where its
// axis-aligned plane lies, what it stands for and what it touches.
#ifndef KSP_AC_PLANE_VALIDATION_DATA_H
#define KSP_AC_PLANE_VALIDATION_DATA_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

namespace vuq {

// S-brep element types the items stand for.
enum : int {
    ST_PVD_TYPE_SFACE = 1000016,
    ST_PVD_TYPE_SEDGE = 1000019,
};

// Face id -> (0 for a u parameter, 1 for v; the parameter), in insertion
// order per id.
using ST_FACE_DIV_MAP = std::multimap<int32_t, std::pair<int, double>>;

// The in-plane axes (u, v) of a normal axis: x has (y, z), y (z, x), z (x, y).
inline int st_PlaneUAxis(int eAxis) { return (eAxis + 1) % 3; }
inline int st_PlaneVAxis(int eAxis) { return (eAxis + 2) % 3; }
// (umin, vmin, umax, vmax) of a 3D box in the plane of the axis; 99 for an
// axis outside 0..2 (logged).
int Get2DBoxFrom3DAndAxis(const double aadBox[2][3], int eAxis, double ad2DBox[4]);

class ST_PLANE_VALIDATION_DATA {
public:
    virtual ~ST_PLANE_VALIDATION_DATA();
    ST_PLANE_VALIDATION_DATA(const ST_PLANE_VALIDATION_DATA&) = delete;
    ST_PLANE_VALIDATION_DATA& operator=(const ST_PLANE_VALIDATION_DATA&) = delete;

    // The S-brep element type of the item.
    virtual int GetType() const = 0;
    // Writes the plane position back to the S-brep, rounded to nDigit places.
    virtual int UpdateStoredSFacePlaneData(int nDigit);
    virtual int UpdateSFacePlaneRangeByConnectingSFacePlane(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
    virtual bool IsAdjacentPlane(const ST_PLANE_VALIDATION_DATA& zOther) const;
    // True when nMaxId < 1 or an original face has an id above nMaxId.
    virtual bool HasNewOriginalFace(int nMaxId) const;
    virtual int DebugElement() = 0;
    virtual bool IsRelated2Fillet();
    // The S-faces around the item; *papzSFace (may be null) is an ax_calloc
    // array freed with ax_free.
    virtual int GetSurroundingSFaces(int* pnSFace, AX_ELEMENT*** papzSFace) = 0;
    virtual int StoreFace2Divide(const ST_PLANE_VALIDATION_DATA& zOther, int iDivMode, ST_FACE_DIV_MAP* pzMap,
                                 bool bMidIfNone) = 0;
    virtual int GetPlaneDataWithoutExtension(double adPnt[3], double aadBox[2][3]);
    // Builds the trimmed plane face of the item into the body.
    virtual int MakeTrimmedPlane(AX_ELEMENT* pzBody, double dExtLen, int nDigit, bool bSkipEdgeId,
                                 AX_ELEMENT** ppzFace) = 0;
    virtual int StoreOriginalFace() = 0;
    virtual int StoreConnectedSFace(int nRing) = 0;
    // apzOut[0] is the core S-face of the item, apzOut[1] a second one or null.
    virtual int GetCoreSFace(AX_ELEMENT* apzOut[2]) = 0;
    virtual void WriteDebugInfo(FILE* pzFile) = 0;
    // Stores changed plane data on the S-brep element.
    virtual int StorePlaneData4SBrep(int nDigit);
    virtual bool IsIntersectingOriginalPlanes(AX_ELEMENT* pzSFace);
    virtual bool IsIntersectingOriginalFaces(AX_ELEMENT* pzSFace);
    virtual bool st_IsIntersectingInFaceRegion(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                               AX_ELEMENT* pzSFace, int iIgnored, const double ad2DBox[4]);
    virtual int GetOriginalPlane2DBoxWithoutExtension(double ad2DBox[4]);
    // Each output may be null.
    virtual int GetOriginalPlaneData(double adPnt[3], double adUDir[3], double adVDir[3], double adNormal[3],
                                     double ad2DBox[4]);
    virtual bool IsWallFaceGroup();
    // Radians between the original normal and the signed plane normal;
    // -1.0 on failure.
    virtual double CalcApxAngleFromOrgPlane();

    // m_aad2DBox from m_aadBndBox; logs and re-throws a failure.
    void Get2DBox();
    // Radians between the original normal and the unsigned axis vector;
    // -1.0 on failure.
    double IsLargeDeviationFromOrg();

    double m_adPnt[3];
    double m_aadBndBox[2][3];
    double m_aad2DBox[4];
    double m_aadOrgBndBox[2][3];
    double m_aadOrg2DBox[4];
    AX_ELEMENT* m_pzFace = nullptr;
    uint8_t m_bSpare = 0;
    int m_eAxis;
    int m_eNeighborAxis;
    int m_iSign;
    std::set<AX_ELEMENT*> m_setConnectedSFace;
    double m_adOrgPnt[3];
    double m_adOrgNormal[3];
    uint64_t m_nPrevClosestPlane;
    uint64_t m_nNextClosestPlane;
    std::set<uint64_t> m_setClosestPlane;
    std::vector<AX_ELEMENT*> m_vecOrgFace;
    std::set<AX_ELEMENT*> m_setFace2Divide;
    uint32_t m_nSpare = 0;
    uint8_t m_bPrimaryAxis = 1;

protected:
    ST_PLANE_VALIDATION_DATA();
    // The signed normal of the plane: the axis vector, negated unless the
    // sign is +1.
    void SignedNormal(double adNormal[3]) const;
};

class ST_PLANE_VALIDATION_DATA_SFACE : public ST_PLANE_VALIDATION_DATA {
public:
    explicit ST_PLANE_VALIDATION_DATA_SFACE(AX_ELEMENT* pzSFace);
    ~ST_PLANE_VALIDATION_DATA_SFACE() override;

    int GetType() const override;
    int UpdateStoredSFacePlaneData(int nDigit) override;
    int UpdateSFacePlaneRangeByConnectingSFacePlane(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt) override;
    bool IsAdjacentPlane(const ST_PLANE_VALIDATION_DATA& zOther) const override;
    int DebugElement() override;
    bool IsRelated2Fillet() override;
    int GetSurroundingSFaces(int* pnSFace, AX_ELEMENT*** papzSFace) override;
    int StoreFace2Divide(const ST_PLANE_VALIDATION_DATA& zOther, int iDivMode, ST_FACE_DIV_MAP* pzMap,
                         bool bMidIfNone) override;
    int GetPlaneDataWithoutExtension(double adPnt[3], double aadBox[2][3]) override;
    int MakeTrimmedPlane(AX_ELEMENT* pzBody, double dExtLen, int nDigit, bool bSkipEdgeId,
                         AX_ELEMENT** ppzFace) override;
    int StoreOriginalFace() override;
    int StoreConnectedSFace(int nRing) override;
    int GetCoreSFace(AX_ELEMENT* apzOut[2]) override;
    void WriteDebugInfo(FILE* pzFile) override;
    int GetOriginalPlane2DBoxWithoutExtension(double ad2DBox[4]) override;
    int GetOriginalPlaneData(double adPnt[3], double adUDir[3], double adVDir[3], double adNormal[3],
                             double ad2DBox[4]) override;
    bool IsWallFaceGroup() override;

    // True when a face of the S-face carries the no-change mark.
    bool IsNoChangeFace();
    // Gives every face of the S-face the no-change mark; 0 or 99.
    int MarkFaceAsNoChangeElement();
    int StoreDividingPlaneData(double dMargin, const ST_PLANE_VALIDATION_DATA& zOther, const double ad2DBox[4]);

    AX_ELEMENT* m_pzSFace;
    // Dividing coordinates along the in-plane axes u and v.
    std::set<double> m_asetDivParam[2];
};

class ST_PLANE_VALIDATION_DATA_SEDGE : public ST_PLANE_VALIDATION_DATA {
public:
    ST_PLANE_VALIDATION_DATA_SEDGE();
    explicit ST_PLANE_VALIDATION_DATA_SEDGE(AX_ELEMENT* pzSEdge);

    int GetType() const override;
    bool IsAdjacentPlane(const ST_PLANE_VALIDATION_DATA& zOther) const override;
    int DebugElement() override;
    int GetSurroundingSFaces(int* pnSFace, AX_ELEMENT*** papzSFace) override;
    int StoreFace2Divide(const ST_PLANE_VALIDATION_DATA& zOther, int iDivMode, ST_FACE_DIV_MAP* pzMap,
                         bool bMidIfNone) override;
    int MakeTrimmedPlane(AX_ELEMENT* pzBody, double dExtLen, int nDigit, bool bSkipEdgeId,
                         AX_ELEMENT** ppzFace) override;
    int StoreOriginalFace() override;
    int StoreConnectedSFace(int nRing) override;
    // -1 (apzOut untouched) unless the S-edge has one or two ST-edges.
    int GetCoreSFace(AX_ELEMENT* apzOut[2]) override;
    void WriteDebugInfo(FILE* pzFile) override;
    int StorePlaneData4SBrep(int nDigit) override;
    bool IsWallFaceGroup() override;
    double CalcApxAngleFromOrgPlane() override;

    // The plane axis stored on the S-face of the first ST-edge; m_eAxis on
    // failure.
    int GetNeighborSFaceNormalDir();

    AX_ELEMENT* m_pzSEdge = nullptr;
    double m_aadRegionBox[2][3];
};

} // namespace vuq

#endif
