// Test support of round-hole recognition: a block [-3, 3] x [-3, 3] x [0, T]
// with a stepped round hole drilled from its top about the block's z axis,
// built with the B-rep factory in the current body.
//
// The hole is a list of steps from the top down, step k of radius r_k
// (strictly decreasing) from the height of the step above (T for the
// first) down to b_k: a flat ring at b_k joins step k to step k + 1. The
// last step runs through the block (b = 0) or ends on a flat floor.
// Each wall is one face on a closed cylinder with a seam edge at angle 0,
// or two half cylinders meeting at angles 0 and 180 degrees (each circle
// then two arcs). The walls turn clockwise seen from the top (normals to
// the axis); one closed shell of one volume with outward normals.
//
// With eAxis x or y the whole block is turned so that its z axis runs
// along world x or y: local (x, y, z) goes to (z, x, y) or (y, z, x).
#ifndef STEPPED_HOLE_BLOCK_TEST_SUPPORT_H
#define STEPPED_HOLE_BLOCK_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"

#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_uv/ax_stfcpu.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace shblock {

using P3 = std::array<double, 3>;

enum class Axis { X, Y, Z };
enum class Wall { Seam, Halves };

struct Step {
    double r;      // radius
    double dFloor; // height b of the step's lower end
};

struct Size {
    double T = 4.0;
    std::vector<Step> vStep = {{1.0, 2.0}, {0.5, 0.0}};
    bool bThrough = true; // the last step's lower end is the block's bottom
    Axis eAxis = Axis::Z;
    Wall eWall = Wall::Seam;
};

struct Block {
    std::vector<AX_ELEMENT*> vHole; // the hole's faces: walls, rings, floor
    std::vector<AX_ELEMENT*> vWall; // the wall faces alone
    P3 zTop = {}, zBottom = {};     // the axis ends: top and the hole's lowest point
    double dVolume = 0;
};

// Local (x, y, z) in world coordinates.
inline P3 World(Axis e, const P3& p)
{
    switch (e) {
    case Axis::X:
        return {p[2], p[0], p[1]};
    case Axis::Y:
        return {p[1], p[2], p[0]};
    default:
        return p;
    }
}

// The cylinder of radius r about the local z axis, angle a0 -> a1 in u
// (nSeg rational quadratic segments), heights z0 -> z1 in v.
inline geotest::SurfacePtr Cylinder(Axis e, double r, double a0, double a1, double z0, double z1, int nSeg)
{
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vKnot;
    geotest::ArcNet({0, 0, 0}, r, a0, a1, nSeg, &vArc, &vKnot);
    std::vector<double> v;
    for (const auto& p : vArc)
        for (double z : {z0, z1}) {
            const P3 q = World(e, {p[0], p[1], z * p[2]});
            v.insert(v.end(), {q[0], q[1], q[2], p[2]});
        }
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, 2 * nSeg + 1, 2, v.data(), vKnot.data(), adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 1);
    return geotest::SurfacePtr(pz);
}

// The arc of radius r about the local z axis at height z, a0 -> a1.
inline geotest::CurvePtr Arc(Axis e, double r, double z, double a0, double a1)
{
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vKnot;
    geotest::ArcNet({0, 0, 0}, r, a0, a1, 2, &vArc, &vKnot);
    std::vector<double> v;
    for (const auto& p : vArc) {
        const P3 q = World(e, {p[0], p[1], z * p[2]});
        v.insert(v.end(), {q[0], q[1], q[2], p[2]});
    }
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, static_cast<int32_t>(vArc.size()), v.data(), vKnot.data(), 3, 1, &pz));
    return geotest::CurvePtr(pz);
}

class Builder {
public:
    Builder(axtest::BrepBodyBuilder& b, const Size& s) : m_s(s)
    {
        m_pzShell = m_f.CreateShell(b.AddVolume(), nullptr);
    }

    Block Build()
    {
        const double T = m_s.T, S = 3.0;
        const size_t n = m_s.vStep.size();
        std::vector<Circles> vWall;
        double dTop = T;
        for (const Step& st : m_s.vStep) {
            vWall.push_back(AddWall(st.r, st.dFloor, dTop));
            dTop = st.dFloor;
        }
        // The top: the square counter-clockwise seen from +z, the first
        // step's top circle as its hole.
        const P3 c0 = {-S, -S, T}, c1 = {S, -S, T}, c2 = {S, S, T}, c3 = {-S, S, T};
        Plane({-S, -S, T}, {2 * S, 0, 0}, {0, 2 * S, 0}, Square({c0, c1, c2, c3}), {Reversed(vWall[0].aTop)});
        for (size_t k = 0; k + 1 < n; ++k) {
            const double b = m_s.vStep[k].dFloor;
            m_z.vHole.push_back(Plane({-S, -S, b}, {2 * S, 0, 0}, {0, 2 * S, 0}, Reversed(vWall[k].aBottom),
                                      {Reversed(vWall[k + 1].aTop)}));
        }
        const P3 d0 = {-S, -S, 0}, d1 = {S, -S, 0}, d2 = {S, S, 0}, d3 = {-S, S, 0};
        if (m_s.bThrough) {
            Plane({-S, -S, 0}, {0, 2 * S, 0}, {2 * S, 0, 0}, Square({d0, d3, d2, d1}), {Reversed(vWall.back().aBottom)});
        } else {
            const double b = m_s.vStep.back().dFloor;
            m_z.vHole.push_back(Plane({-S, -S, b}, {2 * S, 0, 0}, {0, 2 * S, 0}, Reversed(vWall.back().aBottom), {}));
            Plane({-S, -S, 0}, {0, 2 * S, 0}, {2 * S, 0, 0}, Square({d0, d3, d2, d1}), {});
        }
        // The sides, outward.
        Plane({-S, -S, 0}, {2 * S, 0, 0}, {0, 0, T}, Square({d0, d1, c1, c0}), {});
        Plane({S, -S, 0}, {0, 2 * S, 0}, {0, 0, T}, Square({d1, d2, c2, c1}), {});
        Plane({S, S, 0}, {-2 * S, 0, 0}, {0, 0, T}, Square({d2, d3, c3, c2}), {});
        Plane({-S, S, 0}, {0, -2 * S, 0}, {0, 0, T}, Square({d3, d0, c0, c3}), {});
        const double dLow = m_s.bThrough ? 0.0 : m_s.vStep.back().dFloor;
        m_z.zTop = World(m_s.eAxis, {0, 0, T});
        m_z.zBottom = World(m_s.eAxis, {0, 0, dLow});
        m_z.dVolume = 4 * S * S * T;
        dTop = T;
        for (const Step& st : m_s.vStep) {
            m_z.dVolume -= M_PI * st.r * st.r * (dTop - st.dFloor);
            dTop = st.dFloor;
        }
        return m_z;
    }

private:
    // Edge uses: the edge and the direction of the use.
    using Uses = std::vector<std::pair<AX_ELEMENT*, int>>;
    struct Circles {
        Uses aBottom, aTop; // as the wall uses them
    };

    static Uses Reversed(const Uses& v)
    {
        Uses w;
        for (auto it = v.rbegin(); it != v.rend(); ++it)
            w.push_back({it->first, -it->second});
        return w;
    }

    Uses Square(const std::vector<P3>& vCorner)
    {
        Uses v;
        for (size_t i = 0; i < vCorner.size(); ++i)
            v.push_back(m_weld.Edge(World(m_s.eAxis, vCorner[i]), World(m_s.eAxis, vCorner[(i + 1) % vCorner.size()])));
        return v;
    }

    AX_ELEMENT* Finish(AX_ELEMENT* pzFace)
    {
        EXPECT_NE(nullptr, pzFace);
        if (pzFace == nullptr)
            return nullptr;
        EXPECT_EQ(0, ax_RemoveFaceUvGeometry(pzFace));
        EXPECT_EQ(0, ax_stfcpu(pzFace));
        EXPECT_EQ(0, ax_addtfc(pzFace, m_pzShell, 1, nullptr));
        return pzFace;
    }

    AX_ELEMENT* Face(geotest::SurfacePtr pzSurface, const Uses& vOuter, const std::vector<Uses>& vvInner)
    {
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> vDir, vBoundary;
        for (const auto& u : vOuter) {
            vEdge.push_back(u.first);
            vDir.push_back(u.second);
            vBoundary.push_back(0);
        }
        AX_ELEMENT* pzFace = m_f.CreateTrimmedFaceWithPrototype(pzSurface.get(), static_cast<int>(vEdge.size()),
                                                                vEdge.data(), vDir.data(), vBoundary.data(), nullptr,
                                                                nullptr);
        for (const Uses& vInner : vvInner) {
            if (pzFace == nullptr)
                break;
            std::vector<AX_ELEMENT*> vE;
            std::vector<int> vD, vB;
            for (const auto& u : vInner) {
                vE.push_back(u.first);
                vD.push_back(u.second);
                vB.push_back(0);
            }
            EXPECT_NE(nullptr, m_f.CreateTrimLoop(pzFace, static_cast<int>(vE.size()), vE.data(), vD.data(),
                                                  vB.data(), nullptr));
        }
        return Finish(pzFace);
    }

    AX_ELEMENT* Plane(const P3& o, const P3& du, const P3& dv, const Uses& vOuter, const std::vector<Uses>& vvInner)
    {
        const Axis e = m_s.eAxis;
        return Face(geotest::Plane(World(e, o), World(e, du), World(e, dv)), vOuter, vvInner);
    }

    // The wall of radius r over [z0, z1]: u turns clockwise seen from +z.
    Circles AddWall(double r, double z0, double z1)
    {
        const Axis e = m_s.eAxis;
        Circles z;
        if (m_s.eWall == Wall::Seam) {
            double adTol[3] = {0, 0, 0};
            EXPECT_EQ(0, ax_GetTol(adTol));
            geotest::SurfacePtr pzSurface = Cylinder(e, r, 0.0, -2.0 * M_PI, z0, z1, 4);
            pzSurface->uclsflg = 1;
            AX_ELEMENT* pzTSur = m_f.CreateTSurfaceWithPrototype(pzSurface.get(), nullptr, nullptr);
            AX_ELEMENT* pzFace = nullptr;
            EXPECT_EQ(0, ax_CreateFullBoundaryFace(adTol, pzTSur, &pzFace));
            if (pzFace == nullptr)
                return z;
            // Bottom circle, seam, top circle, seam.
            const std::vector<AX_ELEMENT*> vUvc =
                axtest::BrepListOf(axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
            EXPECT_EQ(4u, vUvc.size());
            for (size_t k = 0; k < 2 && vUvc.size() == 4; ++k) {
                AX_ELEMENT* pzEdge = nullptr;
                int iSense = 0;
                EXPECT_EQ(0, ax_GetUvcEdge(vUvc[2 * k], &pzEdge));
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(vUvc[2 * k], &iSense));
                (k == 0 ? z.aBottom : z.aTop).push_back({pzEdge, iSense});
            }
            EXPECT_EQ(0, ax_addtfc(pzFace, m_pzShell, 1, nullptr));
            m_z.vHole.push_back(pzFace);
            m_z.vWall.push_back(pzFace);
            return z;
        }
        // Two halves: angles 0 -> -180 and -180 -> -360 degrees.
        const double adA[3] = {0.0, -M_PI, -2.0 * M_PI};
        AX_ELEMENT* apzV[2][2] = {};
        for (int h = 0; h < 2; ++h)
            for (int k = 0; k < 2; ++k)
                apzV[h][k] = m_weld.Vertex(World(e, {r * std::cos(adA[k]), r * std::sin(adA[k]), h == 0 ? z0 : z1}));
        AX_ELEMENT* apzArc[2][2] = {};
        for (int h = 0; h < 2; ++h)
            for (int k = 0; k < 2; ++k) {
                geotest::CurvePtr pzArc = Arc(e, r, h == 0 ? z0 : z1, adA[k], adA[k + 1]);
                apzArc[h][k] = m_f.CreateEdge(pzArc.get(), apzV[h][k], apzV[h][(k + 1) % 2], nullptr);
            }
        AX_ELEMENT* apzLine[2] = {};
        for (int k = 0; k < 2; ++k)
            apzLine[k] = m_weld.Edge(World(e, {r * std::cos(adA[k]), r * std::sin(adA[k]), z0}),
                                     World(e, {r * std::cos(adA[k]), r * std::sin(adA[k]), z1}))
                             .first;
        for (int k = 0; k < 2; ++k) {
            // Bottom arc along u, up the far line, top arc back, down.
            const Uses vLoop = {{apzArc[0][k], 1}, {apzLine[(k + 1) % 2], 1}, {apzArc[1][k], -1}, {apzLine[k], -1}};
            AX_ELEMENT* pzFace = Face(Cylinder(e, r, adA[k], adA[k + 1], z0, z1, 2), vLoop, {});
            m_z.vHole.push_back(pzFace);
            m_z.vWall.push_back(pzFace);
        }
        z.aBottom = {{apzArc[0][0], 1}, {apzArc[0][1], 1}};
        z.aTop = {{apzArc[1][1], -1}, {apzArc[1][0], -1}};
        return z;
    }

    Size m_s;
    vuq::KelBrepFactory m_f;
    rmweld::WeldedLines m_weld{m_f};
    AX_ELEMENT* m_pzShell = nullptr;
    Block m_z;
};

inline Block AddBlock(axtest::BrepBodyBuilder& b, const Size& s)
{
    return Builder(b, s).Build();
}

} // namespace shblock

#endif
