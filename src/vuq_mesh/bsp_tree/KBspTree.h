// A solid binary space partition over the mesh triangles of a set of faces:
// every node holds a splitting plane and the polygons lying in it; a point
// ahead of a plane with no node in front is outside, one behind a plane
// with no node behind is inside. The triangles must close the region and
// face out of it.
#ifndef K_BSP_TREE_H
#define K_BSP_TREE_H

#include "hdr/ax_ElementRecord.h"

#include <array>
#include <cstdint>
#include <vector>

struct KmsBspBuildSettings {
    // 1: the faces are meshed with the tolerance pair first (kept meshes
    // that fit stay); 0: the meshes they carry are taken.
    uint8_t bPrepareMesh = 1;
    double adMeshTol[2] = {0, 0};
    // Only 0 (one tree over all faces) is known; other values are refused.
    int32_t iReserved = 0;
    // 1: a triangle faces out along its mesh winding times the direction
    // of its face's first face use; 0: along its winding.
    int32_t bByFaceUse = 1;
};

// Point classes.
enum : int { KMS_BSP_OUTSIDE = 0, KMS_BSP_ON = 1, KMS_BSP_INSIDE = 2 };

class KBspTree {
public:
    // dPlaneTol: the distance within which a polygon lies in a splitting
    // plane; below 0 the current model's coincidence tolerance at build.
    explicit KBspTree(double dPlaneTol);
    KBspTree(const KBspTree&) = delete;
    KBspTree& operator=(const KBspTree&) = delete;
    ~KBspTree();

    // Builds the tree over the faces' triangles (a tree built before is
    // dropped). aiRange (from, to; may be null) is the progress range the
    // faces are reported in; pbOptions (may be null or false) asks for
    // nothing more. false, logged, when a face cannot be meshed or read, or
    // the settings are not known.
    bool BuildBspTreePB(const std::vector<AX_ELEMENT*>& vpzFace, const KmsBspBuildSettings& zSettings,
                        const int* aiRange, const bool* pbOptions);

    // KMS_BSP_INSIDE, KMS_BSP_ON or KMS_BSP_OUTSIDE. A point within dTol of
    // a splitting plane is classified on both sides; when they differ, it
    // is on the boundary if it lies within dTol of the plane's polygons,
    // else on the side it lies.
    int ClassifyPoint(double dTol, const double adPoint[3]) const;

    int GetNodeCount() const { return static_cast<int>(m_vzNode.size()); }

private:
    using Xyz = std::array<double, 3>;
    // A convex polygon in its plane n . x = offset, n the unit outward
    // normal.
    struct Polygon {
        std::vector<Xyz> vzPoint;
        Xyz zNormal;
        double dOffset;
    };
    struct Node {
        Xyz zNormal;
        double dOffset;
        std::vector<Polygon> vzOn;
        int iFront = -1;
        int iBack = -1;
    };

    int Classify(int iNode, double dTol, const Xyz& p) const;
    static bool OnPolygon(const Polygon& z, double dTol, const Xyz& p);
    void Build(std::vector<Polygon> vzPolygon, double dTol);

    double m_dPlaneTol;
    std::vector<Node> m_vzNode;
};

#endif
