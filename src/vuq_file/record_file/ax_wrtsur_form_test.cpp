// Records of surfaces of revolution (403 to 407) and of tabulated cylinders
// (408): each kind written from its analytic form, read back into the same
// form and NURBS net, and written again byte for byte; the lines of one
// cylinder worked out by hand.
#include "vuq_file/record_file/ap_Read1Surface.h"
#include "vuq_file/record_file/ax_wrtsur.h"

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using readtest::RecordReadFixture;

const double PI = 3.14159265358979323846;

// The kind picks two things in MakeForm, the profile and the form record, and the two are set up
// separately. Cylinder and Cone share one branch, and so do Revolution and TabCyl.
enum class FormKind { Cylinder, Cone, Sphere, Torus, Revolution, TabCyl };

// One round trip. acCode is the whole eight-character field with its leading blanks, because it is
// compared as text with columns 8 to 15 of the head line.
struct FormCase {
    const char* acName;
    FormKind eKind;
    bool bReversed;  // the profile the other way round
    const char* acCode;
};

void Set3(double ad[3], double x, double y, double z)
{
    ad[0] = x;
    ad[1] = y;
    ad[2] = z;
}

// Shared path of the tests: MakeForm builds a surface, SurfaceElement puts a copy of it into the
// current body, Write turns the element into record text, and ReadBack makes a new surface element
// from that text. GeometryOf gives access to the net and form on both ends. ReadBody has to come
// before SurfaceElement, as elements are created in the current body.
class SurfaceFormRecordTest : public RecordReadFixture {
protected:
    // The base goes first because m_pzModel comes from it. With the six form switches on, a
    // surface is written in the record of its own kind unless a test turns a switch off.
    void SetUp() override
    {
        RecordReadFixture::SetUp();
        ax_SetModelInputNutFileVer(m_pzModel, 2, 7, 0, 0);
        for (int i : {AX_SW_CYLINDER_FORM, AX_SW_CONE_FORM, AX_SW_SPHERE_FORM, AX_SW_TORUS_FORM, AX_SW_REVOLVE_FORM,
                      AX_SW_TABCYL_FORM})
            ax_SetSwitch(i, 1);
    }
    void TearDown() override
    {
        // The loop variable is a reference to the stored pointer because nfFreNbf takes the
        // pointer's address.
        for (NF_SURFACE*& p : m_vpzOwn)
            nfFreNbf(&p);
        RecordReadFixture::TearDown();
    }

    // The surface of the kind as the NURBS library builds it from its
    // profile (u along the profile, v around the axis or along the sweep),
    // with its analytic form: axis z through the origin, a quarter turn.
    NF_SURFACE* MakeForm(FormKind e, bool bReversed = false)
    {
        const ZB_TOL zTol{1e-6, 1e-12, 1e-6};
        const double adO[3] = {0, 0, 0};
        const double adZ[3] = {0, 0, 1};
        NW_CURVE* pzProfile = nullptr;
        NF_SURFACE* p = nullptr;
        // Untyped because one pointer holds any of the six form structs. iType travels with it and
        // tells later readers, such as ExpectSameForm, which struct to cast to.
        void* pForm = nullptr;
        int32_t iType = 0;
        switch (e) {
        case FormKind::Cylinder:
        case FormKind::Cone: {
            // From the top rim to the bottom rim: the cylinder of radius 2
            // from height 0 to 3, the cone of apex (0, 0, 0) and slope 3 / 4
            // between the heights 2 and 4.
            const bool bCone = e == FormKind::Cone;
            // The cone radius is 3 / 4 of the height: 4 * 0.75 = 3 at the top and 2 * 0.75 = 1.5
            // at the bottom. These ends must match the angle and heights set in the form record
            // below, since nothing here derives one from the other.
            const double adTop[3] = {bCone ? 3.0 : 2.0, 0, bCone ? 4.0 : 3.0};
            const double adBot[3] = {bCone ? 1.5 : 2.0, 0, bCone ? 2.0 : 0.0};
            // Only the direction of the line changes, and with it the side the normal points to.
            // On the cylinder at (2, 0, z), downwards (0, 0, -1) crossed with the turning
            // direction (0, 1, 0) gives (1, 0, 0), away from the axis; upwards gives (-1, 0, 0),
            // towards it.
            EXPECT_EQ(0, bReversed ? nwCvLnNb(&zTol, 0, adBot, adTop, &pzProfile)
                                   : nwCvLnNb(&zTol, 0, adTop, adBot, &pzProfile));
            if (bCone) {
                auto* pz = static_cast<NF_CONE*>(nfNewGeo(NF_TYPE_CONE));
                Set3(pz->origin, 0, 0, 0);
                Set3(pz->u_vec, 1, 0, 0);
                Set3(pz->v_vec, 0, 1, 0);
                Set3(pz->n_vec, 0, 0, 1);
                // The angle between axis and side, half of the full opening: its tangent is radius
                // over height, 3 / 4.
                pz->apxang = std::atan(0.75);
                pz->bgnang = 0;
                pz->endang = 0.5 * PI;
                pz->botheight = 2;
                pz->topheight = 4;
                pForm = pz;
                iType = NF_TYPE_CONE;
            } else {
                auto* pz = static_cast<NF_CYLINDER*>(nfNewGeo(NF_TYPE_CYLINDER));
                Set3(pz->origin, 0, 0, 0);
                Set3(pz->u_vec, 1, 0, 0);
                Set3(pz->v_vec, 0, 1, 0);
                Set3(pz->n_vec, 0, 0, 1);
                // Radius, heights and turn repeat what the profile line and the rotation below
                // produce: x = 2, z from 0 to 3, a quarter turn.
                pz->rad = 2;
                pz->bgnang = 0;
                pz->endang = 0.5 * PI;
                pz->botheight = 0;
                pz->topheight = 3;
                pForm = pz;
                iType = NF_TYPE_CYLINDER;
            }
            break;
        }
        case FormKind::Sphere: {
            // The meridian from the north pole down to the equator (or up).
            const double adRu[3] = {bReversed ? 2.0 : 0.0, 0, bReversed ? 0.0 : 2.0};
            const double adRv[3] = {bReversed ? 0.0 : 2.0, 0, bReversed ? 2.0 : 0.0};
            // The arc starts at centre + adRu and reaches centre + adRv after a quarter turn; the
            // length of the vectors is the radius. Forwards that is (0, 0, 2) to (2, 0, 0).
            // Swapping the two vectors runs the same meridian upwards.
            EXPECT_EQ(0, nwCvCrNb(&zTol, adO, adRu, adRv, 0.0, 0.5 * PI, &pzProfile));
            auto* pz = static_cast<NF_SPHERE*>(nfNewGeo(NF_TYPE_SPHERE));
            Set3(pz->origin, 0, 0, 0);
            Set3(pz->u_vec, 1, 0, 0);
            Set3(pz->v_vec, 0, 1, 0);
            Set3(pz->n_vec, 0, 0, 1);
            pz->rad = 2;
            pz->bgnang = 0;
            pz->endang = 0.5 * PI;
            // Counted from the north pole, so 0 is the pole and a right angle the equator. The
            // range is the same for both profile directions, as the covered part of the sphere
            // does not change.
            pz->topang = 0;
            pz->botang = 0.5 * PI;
            pForm = pz;
            iType = NF_TYPE_SPHERE;
            break;
        }
        case FormKind::Torus: {
            // The tube about (3, 0, 0), a half turn from outside over the
            // top (or under the bottom).
            const double adC[3] = {3, 0, 0};
            const double adRu[3] = {1, 0, 0};
            const double adRv[3] = {0, 0, bReversed ? -1.0 : 1.0};
            // Forwards the half turn goes from (4, 0, 0) over (3, 0, 1) to (2, 0, 0). Reversed,
            // adRv points down and it passes (3, 0, -1) instead, so the two cases cover different
            // halves of the tube and not one half in two directions.
            EXPECT_EQ(0, nwCvCrNb(&zTol, adC, adRu, adRv, 0.0, PI, &pzProfile));
            auto* pz = static_cast<NF_TORUS*>(nfNewGeo(NF_TYPE_TORUS));
            Set3(pz->origin, 0, 0, 0);
            Set3(pz->u_vec, 1, 0, 0);
            Set3(pz->v_vec, 0, 1, 0);
            Set3(pz->n_vec, 0, 0, 1);
            pz->majrad = 3;
            pz->minrad = 1;
            pz->bgnang = 0;
            pz->endang = 0.5 * PI;
            // The tube range from botang up to topang.
            pz->botang = bReversed ? PI : 0.0;
            // With the angle counted from the outside over the top, the lower half is PI to 2 PI:
            // PI is (2, 0, 0), 1.5 PI is (3, 0, -1) and 2 PI is (4, 0, 0) again.
            pz->topang = bReversed ? 2.0 * PI : PI;
            pForm = pz;
            iType = NF_TYPE_TORUS;
            break;
        }
        // bReversed has no effect on these two kinds; their profile has one direction.
        case FormKind::Revolution:
        case FormKind::TabCyl: {
            // A quadratic profile in the x, z plane.
            const double adPoint[12] = {1, 0, 0, 1, 2, 0, 1, 1, 1, 0, 2, 1};
            // Three control points of order 3 need 3 + 3 = 6 knots. The points are stored as x, y,
            // z, weight: (1, 0, 0), (2, 0, 1) and (1, 0, 2), each of weight 1.
            const double adKnot[6] = {0, 0, 0, 1, 1, 1};
            EXPECT_EQ(0, nwStNURB2(3, 3, adPoint, adKnot, 3, 1, &pzProfile));
            if (e == FormKind::Revolution) {
                auto* pz = static_cast<NF_REVOLUTION*>(nfNewGeo(NF_TYPE_REVOLUTION));
                Set3(pz->origin, 0, 0, 0);
                Set3(pz->u_vec, 0, 1, 0);
                Set3(pz->v_vec, -1, 0, 0);
                Set3(pz->n_vec, 0, 0, 1);
                // The form gets its own copy of the profile, because pzProfile is freed once the
                // net is built. Sharing the pointer would leave the form with a freed curve.
                EXPECT_EQ(0, nwCpyNbs(pzProfile, &pz->prfcrv));
                pz->botprm = 0;
                pz->topprm = 1;
                pz->bgnang = 0;
                pz->endang = 0.5 * PI;
                pForm = pz;
                iType = NF_TYPE_REVOLUTION;
            } else {
                auto* pz = static_cast<NF_TABCYL*>(nfNewGeo(NF_TYPE_TABCYL));
                // Unit direction and height range are kept apart here: (0, 1, 0) times the range 0
                // to 4 is the vector (0, 4, 0) that the net is swept along below. Change both
                // together.
                Set3(pz->swpvec, 0, 1, 0);
                EXPECT_EQ(0, nwCpyNbs(pzProfile, &pz->prfcrv));
                pz->botprm = 0;
                pz->topprm = 1;
                pz->bgnheight = 0;
                pz->endheight = 4;
                pForm = pz;
                iType = NF_TYPE_TABCYL;
            }
            break;
        }
        }
        if (e == FormKind::TabCyl) {
            const double adVec[3] = {0, 4, 0};
            EXPECT_EQ(0, nfSweepf(&zTol, pzProfile, adVec, &p));
        } else {
            // The quarter turn has to equal endang - bgnang of the form records above, or net and
            // form would describe different surfaces.
            EXPECT_EQ(0, nfRvlNbs(&zTol, adO, adZ, 0.5 * PI, pzProfile, &p));
        }
        nwFreNbs(&pzProfile);
        // Without a net there is no surface to take over the form, so the form is freed here.
        // Nothing has been added to m_vpzOwn yet, and the caller gets nullptr.
        if (p == nullptr) {
            nfFreGeo(&pForm);
            return nullptr;
        }
        // Type and form record are set as a pair: type says what sfgeom points to. From here on
        // the form belongs to the surface.
        p->type = iType;
        p->sfgeom = pForm;
        // Around (or along) v with the normal outwards.
        p->rotprm = 1;
        p->nrmdir = 1;
        p->uclsflg = p->vclsflg = 0;
        // The sphere's profile touches the axis at the north pole, where a whole edge of the net
        // falls into one point. Forwards the pole is at the start of u (1), reversed at its end
        // (2). The other profiles stay off the axis or are not turned at all.
        p->upolflg = e == FormKind::Sphere ? (bReversed ? 2 : 1) : 0;
        p->vpolflg = 0;
        // -1 leaves open whether the net is rational, the same undecided value that the arcs of
        // nwCvCrNb carry.
        p->uratflg = p->vratflg = -1;
        // The fixture owns the surface from here on, so callers must not free it.
        m_vpzOwn.push_back(p);
        return p;
    }

    // A surface element of the current body over a copy of the surface.
    static AX_ELEMENT* SurfaceElement(const NF_SURFACE* p)
    {
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzSurf = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, p, &pzSurf));
        EXPECT_EQ(0, ax_cretsr(1, pzSurf, &pzTSur));
        return pzSurf;
    }
    // The id is always 1, so that the texts of two writes can be compared as a whole; the id is
    // part of the head line. The writer's return code comes back through piRc.
    static std::string Write(AX_ELEMENT* pzSurface, int* piRc)
    {
        return rectest::Capture([&](FILE* f) { return ax_wrtsur(f, 1, pzSurface); }, piRc);
    }
    // The geometry stays with the element. Callers look at it only and do not add it to m_vpzOwn.
    static NF_SURFACE* GeometryOf(AX_ELEMENT* pzSurface)
    {
        return axtest::BrepObjectOf<mox::KxmBrepSurface>(pzSurface)->GetGeometryPtr();
    }
    // The reader hands out a trimmed surface, while ax_wrtsur takes the surface below it. The way
    // back through GetSurface gives an element that can go straight into Write again. Returns
    // nullptr when the reader made no element.
    AX_ELEMENT* ReadBack(const std::string& str)
    {
        AX_ELEMENT* pzTSur = nullptr;
        QrvErrorLogScope zLog;
        bool bAll = false;
        EXPECT_EQ(0, ReadGroupText(str, [&](FILE* p) { return ap_Read1Surface(0, p, &pzTSur); }, &bAll))
            << readtest::ErrorText();
        EXPECT_TRUE(bAll);
        if (pzTSur == nullptr)
            return nullptr;
        return axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepTSurface>(pzTSur)->GetSurface());
    }

    // Surfaces built by the tests, freed in TearDown and not at the end of a loop pass, so that an
    // ASSERT leaving the test early does not leak them.
    std::vector<NF_SURFACE*> m_vpzOwn;
};

void ExpectNear3(const double* a, const double* b, const char* acWhat, const char* acCase)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 1e-12) << acCase << ": " << acWhat << "[" << k << "]";
}

// The form fields that a record carries, compared kind by kind.
void ExpectSameForm(const NF_SURFACE* a, const NF_SURFACE* b, const char* acCase)
{
    // The casts below rely on equal types: b's form is read as the struct that a's type names. An
    // ASSERT here leaves this helper only, and the calling test goes on with its next statement.
    ASSERT_EQ(a->type, b->type) << acCase;
    ASSERT_NE(nullptr, b->sfgeom) << acCase << ": the read surface carries its form";
    switch (a->type) {
    case NF_TYPE_CYLINDER: {
        const auto* x = static_cast<const NF_CYLINDER*>(a->sfgeom);
        const auto* y = static_cast<const NF_CYLINDER*>(b->sfgeom);
        ExpectNear3(x->origin, y->origin, "origin", acCase);
        ExpectNear3(x->u_vec, y->u_vec, "u", acCase);
        ExpectNear3(x->v_vec, y->v_vec, "v", acCase);
        ExpectNear3(x->n_vec, y->n_vec, "n", acCase);
        EXPECT_NEAR(x->rad, y->rad, 1e-12) << acCase;
        // Only the extents of turn and height are compared, not where they start. A range of 0 to
        // 3 and one of 1 to 4 would both count as 3; the position along the axis is covered by the
        // origin and the net.
        EXPECT_NEAR(x->endang - x->bgnang, y->endang - y->bgnang, 1e-12) << acCase;
        EXPECT_NEAR(x->topheight - x->botheight, y->topheight - y->botheight, 1e-12) << acCase;
        break;
    }
    case NF_TYPE_CONE: {
        const auto* x = static_cast<const NF_CONE*>(a->sfgeom);
        const auto* y = static_cast<const NF_CONE*>(b->sfgeom);
        ExpectNear3(x->origin, y->origin, "apex", acCase);
        ExpectNear3(x->u_vec, y->u_vec, "u", acCase);
        ExpectNear3(x->n_vec, y->n_vec, "n", acCase);
        EXPECT_NEAR(x->apxang, y->apxang, 1e-12) << acCase;
        // The same height range: a cone derived from its net names the end
        // farther from the apex its bottom.
        EXPECT_NEAR(std::min(x->botheight, x->topheight), std::min(y->botheight, y->topheight), 1e-12) << acCase;
        // With smaller and larger value compared separately, heights 2 to 4 and 4 to 2 count as
        // the same cone.
        EXPECT_NEAR(std::max(x->botheight, x->topheight), std::max(y->botheight, y->topheight), 1e-12) << acCase;
        // MakeForm starts its turns at angle 0, so the end angle alone gives the size of the turn.
        EXPECT_NEAR(x->endang, y->endang, 1e-12) << acCase;
        break;
    }
    case NF_TYPE_SPHERE: {
        const auto* x = static_cast<const NF_SPHERE*>(a->sfgeom);
        const auto* y = static_cast<const NF_SPHERE*>(b->sfgeom);
        ExpectNear3(x->origin, y->origin, "centre", acCase);
        ExpectNear3(x->u_vec, y->u_vec, "u", acCase);
        ExpectNear3(x->n_vec, y->n_vec, "n", acCase);
        EXPECT_NEAR(x->rad, y->rad, 1e-12) << acCase;
        EXPECT_NEAR(x->topang, y->topang, 1e-12) << acCase;
        EXPECT_NEAR(x->botang, y->botang, 1e-12) << acCase;
        EXPECT_NEAR(x->endang, y->endang, 1e-12) << acCase;
        break;
    }
    case NF_TYPE_TORUS: {
        const auto* x = static_cast<const NF_TORUS*>(a->sfgeom);
        const auto* y = static_cast<const NF_TORUS*>(b->sfgeom);
        ExpectNear3(x->origin, y->origin, "origin", acCase);
        ExpectNear3(x->u_vec, y->u_vec, "u", acCase);
        ExpectNear3(x->n_vec, y->n_vec, "n", acCase);
        EXPECT_NEAR(x->majrad, y->majrad, 1e-12) << acCase;
        EXPECT_NEAR(x->minrad, y->minrad, 1e-12) << acCase;
        // The tube angles are compared as they stand, not modulo a full turn. The lower half must
        // come back as PI to 2 PI; -PI to 0 would be the same half and still fail.
        EXPECT_NEAR(x->topang, y->topang, 1e-12) << acCase;
        EXPECT_NEAR(x->botang, y->botang, 1e-12) << acCase;
        EXPECT_NEAR(x->endang, y->endang, 1e-12) << acCase;
        break;
    }
    case NF_TYPE_REVOLUTION: {
        const auto* x = static_cast<const NF_REVOLUTION*>(a->sfgeom);
        const auto* y = static_cast<const NF_REVOLUTION*>(b->sfgeom);
        ExpectNear3(x->origin, y->origin, "origin", acCase);
        ExpectNear3(x->n_vec, y->n_vec, "n", acCase);
        EXPECT_NEAR(x->endang, y->endang, 1e-12) << acCase;
        ASSERT_NE(nullptr, y->prfcrv) << acCase;
        // Only the number of control points is compared here. The shape of the profile is covered
        // by ExpectSameNet, which the tests call right after this helper.
        EXPECT_EQ(x->prfcrv->ncpnt, y->prfcrv->ncpnt) << acCase;
        break;
    }
    case NF_TYPE_TABCYL: {
        const auto* x = static_cast<const NF_TABCYL*>(a->sfgeom);
        const auto* y = static_cast<const NF_TABCYL*>(b->sfgeom);
        // The split between direction and height has to survive as well: (0, 1, 0) with height 4
        // must not come back as (0, 4, 0) with height 1.
        ExpectNear3(x->swpvec, y->swpvec, "sweep direction", acCase);
        EXPECT_NEAR(x->endheight - x->bgnheight, y->endheight - y->bgnheight, 1e-12) << acCase;
        ASSERT_NE(nullptr, y->prfcrv) << acCase;
        EXPECT_EQ(x->prfcrv->ncpnt, y->prfcrv->ncpnt) << acCase;
        break;
    }
    default:
        // A type outside the six kinds must fail, or it would pass without a single field having
        // been compared.
        ADD_FAILURE() << acCase << ": no form kind";
    }
}

// Sizes are asserted first because the loops below run to a's counts while indexing b's arrays; a
// smaller net in b would be read past its end.
void ExpectSameNet(const NF_SURFACE* a, const NF_SURFACE* b, const char* acCase)
{
    ASSERT_EQ(a->uord, b->uord) << acCase;
    ASSERT_EQ(a->vord, b->vord) << acCase;
    ASSERT_EQ(a->ucpnt, b->ucpnt) << acCase;
    ASSERT_EQ(a->vcpnt, b->vcpnt) << acCase;
    // A knot vector has order + control points entries, for example 3 + 3 = 6 along the quadratic
    // profile.
    for (int32_t i = 0; i < a->uord + a->ucpnt; ++i)
        EXPECT_NEAR(a->uknot[i], b->uknot[i], 1e-12) << acCase << ": u knot " << i;
    for (int32_t i = 0; i < a->vord + a->vcpnt; ++i)
        EXPECT_NEAR(a->vknot[i], b->vknot[i], 1e-12) << acCase << ": v knot " << i;
    // Each control point takes four values, the fourth being the weight, so a lost or changed
    // weight shows up here too.
    for (int32_t i = 0; i < 4 * a->ucpnt * a->vcpnt; ++i)
        EXPECT_NEAR(a->cpnt[i], b->cpnt[i], 1e-12) << acCase << ": control value " << i;
}

// The second write also covers what the field comparisons leave out: a value of the record that
// the reader drops or alters changes the text. The forms and nets are taken from the element after
// it was written.
TEST_F(SurfaceFormRecordTest, EveryKindReadsBackAndWritesTheSameBytes)
{
    const FormCase azCase[] = {
        {"cylinder", FormKind::Cylinder, false, "     404"},
        {"cylinder, normal inwards", FormKind::Cylinder, true, "     404"},
        {"cone", FormKind::Cone, false, "     405"},
        {"cone, normal inwards", FormKind::Cone, true, "     405"},
        {"sphere", FormKind::Sphere, false, "     403"},
        {"sphere, normal inwards", FormKind::Sphere, true, "     403"},
        {"torus", FormKind::Torus, false, "     406"},
        {"torus, lower half", FormKind::Torus, true, "     406"},
        {"revolution", FormKind::Revolution, false, "     407"},
        {"tabulated cylinder", FormKind::TabCyl, false, "     408"},
    };
    for (const FormCase& z : azCase) {
        ReadBody();
        NF_SURFACE* pzOriginal = MakeForm(z.eKind, z.bReversed);
        ASSERT_NE(nullptr, pzOriginal) << z.acName;
        AX_ELEMENT* pzSurface = SurfaceElement(pzOriginal);
        int iRc = -1;
        const std::string strFirst = Write(pzSurface, &iRc);
        ASSERT_EQ(0, iRc) << z.acName;
        // The head line has fields of eight characters, first the id and then the record code.
        // Sixteen characters are needed for the second field to be complete.
        ASSERT_GE(strFirst.size(), 16u) << z.acName;
        EXPECT_EQ(z.acCode, strFirst.substr(8, 8)) << z.acName << ":\n" << strFirst;

        AX_ELEMENT* pzRead = ReadBack(strFirst);
        ASSERT_NE(nullptr, pzRead) << z.acName << ":\n" << strFirst;
        const NF_SURFACE* pzGot = GeometryOf(pzRead);
        ExpectSameForm(GeometryOf(pzSurface), pzGot, z.acName);
        ExpectSameNet(GeometryOf(pzSurface), pzGot, z.acName);
        // The rotation parameter must be known again after reading. Left unknown, the second write
        // would fall back to the general 401 record.
        EXPECT_EQ(1, pzGot->rotprm) << z.acName;

        const std::string strSecond = Write(pzRead, &iRc);
        ASSERT_EQ(0, iRc) << z.acName;
        EXPECT_EQ(strFirst, strSecond) << z.acName;
    }
}

// Circle arcs, which leave their rational flag undecided, swept and turned
// by the geometry routines: the surfaces are marked rational along the
// arc, so the profile is written with its weights (flag 1 on its head
// line) and reads back on the shape worked by hand, the unit cylinder
// about z and the tube of radius 0.5 about the circle of radius 2. Marked
// polynomial, the weights were left out of the record and the profile
// read back off the circle.
TEST_F(SurfaceFormRecordTest, ArcProfilesOfTheGeometryRoutinesAreWrittenWithTheirWeights)
{
    // The same three tolerances in two shapes: the array for the gr_ and gm_ routines, ZB_TOL for
    // the NURBS library.
    const double adTol[3] = {1e-6, 1e-12, 1e-6};
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    struct Case {
        const char* acName;
        bool bSwept; // tabulated cylinder, else revolution about z
        const char* acCode;
        // Zero on the shape itself. For the tube, the point (2.5, 0, 0) gives hypot(2.5 - 2, 0) -
        // 0.5 = 0.
        std::function<double(const double*)> fnOff; // distance from the shape
    };
    const Case azCase[] = {
        {"swept quarter circle", true, "     408",
         [](const double* p) { return std::fabs(std::hypot(p[0], p[1]) - 1.0); }},
        {"turned half circle", false, "     407",
         [](const double* p) { return std::fabs(std::hypot(std::hypot(p[0], p[1]) - 2.0, p[2]) - 0.5); }},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        ReadBody();
        NW_CURVE* pzArc = nullptr;
        NF_SURFACE* p = nullptr;
        if (z.bSwept) {
            const double adO[3] = {0, 0, 0}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0};
            ASSERT_EQ(0, nwCvCrNb(&zTol, adO, adU, adV, 0.0, 0.5 * PI, &pzArc));
            NF_TABCYL zForm{};
            zForm.type = NF_TYPE_TABCYL;
            Set3(zForm.swpvec, 0, 0, 1);
            // The form on the stack only borrows the arc. The arc is freed once, by hand, after
            // the conversion.
            zForm.prfcrv = pzArc;
            zForm.bgnheight = 0;
            zForm.endheight = 2;
            EXPECT_EQ(0, gr_CnvTabCylToNURB(adTol, adTol[0], 1, &zForm, &p));
        } else {
            const double adC[3] = {2, 0, 0}, adU[3] = {0.5, 0, 0}, adV[3] = {0, 0, 0.5};
            // The vectors of length 0.5 set the radius. From -90 to 90 degrees the arc runs from
            // (2, 0, -0.5) through (2.5, 0, 0) to (2, 0, 0.5), the outer half of the tube.
            ASSERT_EQ(0, nwCvCrNb(&zTol, adC, adU, adV, -0.5 * PI, 0.5 * PI, &pzArc));
            NF_REVOLUTION zForm{};
            zForm.type = NF_TYPE_REVOLUTION;
            Set3(zForm.u_vec, 1, 0, 0);
            Set3(zForm.v_vec, 0, 1, 0);
            // The origin keeps the zeros of the initialiser, which puts the axis through (0, 0,
            // 0).
            Set3(zForm.n_vec, 0, 0, 1);
            zForm.prfcrv = pzArc;
            zForm.bgnang = 0;
            zForm.endang = 0.5 * PI;
            EXPECT_EQ(0, gr_CnvRevolutionToNURB(adTol, adTol[0], 1, &zForm, &p));
        }
        // The flag is saved before the arc is freed and asserted only afterwards, so a failing
        // ASSERT leaks nothing. For the same reason the conversions above use EXPECT. The value -1
        // is the precondition of the test: an arc with a decided flag would not exercise the
        // undecided case.
        const int iArcFlag = pzArc->ratflg;
        nwFreNbs(&pzArc);
        ASSERT_EQ(-1, iArcFlag);
        ASSERT_NE(nullptr, p);
        m_vpzOwn.push_back(p);
        int iRc = -1;
        const std::string str = Write(SurfaceElement(p), &iRc);
        ASSERT_EQ(0, iRc);
        const std::vector<std::string> v = rectest::Lines(str);
        ASSERT_GE(v.size(), 3u) << str;
        EXPECT_EQ(z.acCode, v[0].substr(8, 8)) << str;
        // The third line is the head line of the profile; its second field is the rational flag.
        EXPECT_EQ("       1", v[2].substr(8, 8)) << "the profile's rational flag\n" << str;
        AX_ELEMENT* pzRead = ReadBack(str);
        ASSERT_NE(nullptr, pzRead) << str;
        NF_SURFACE* pzGot = GeometryOf(pzRead);
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        ASSERT_EQ(0, gm_GetSurfParamRange(pzGot, &u0, &u1, &v0, &v1));
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 2; ++j) {
                // The multiplication comes first, which keeps the division in double; i / 8 alone
                // would be an integer division and give 0 up to i = 7. Both ends of each range are
                // included.
                const double adUv[2] = {u0 + (u1 - u0) * i / 8, v0 + (v1 - v0) * j / 2};
                double adP[3] = {0, 0, 0};
                ASSERT_EQ(0, gm_GetVectorsOnSrf(adTol, pzGot, adUv, adP, nullptr, nullptr, nullptr));
                // Lost weights are far beyond this limit. A quarter circle as one quadratic piece
                // over (1, 0), (1, 1), (0, 1) with equal weights passes through (0.75, 0.75), at
                // radius 1.06 instead of 1.
                EXPECT_LT(z.fnOff(adP), 1e-9) << "at u " << adUv[0] << ", v " << adUv[1];
            }
    }
}

// Fixed text is needed beside the round trips, which would also pass if writer and reader shared
// the same mistake. Note the units: the form's turn of 0.5 PI is written as 90 degrees.
TEST_F(SurfaceFormRecordTest, CylinderRecordLines)
{
    ReadBody();
    AX_ELEMENT* pzSurface = SurfaceElement(MakeForm(FormKind::Cylinder));
    int iRc = -1;
    const std::vector<std::string> v = rectest::Lines(Write(pzSurface, &iRc));
    ASSERT_EQ(0, iRc);
    // Head (closure 0, pole 0), rotation code 2 (around v), the line from
    // the top rim to the bottom rim (aligned: around v, normal outwards),
    // the bottom centre, the axis and a quarter turn.
    const std::vector<std::string> vExpected = {
        "       1     404       0       1       1       0      -1       0       0",
        "       2",
        "   2.0000000000000000E+00   0.0000000000000000E+00   3.0000000000000000E+00",
        "   2.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00",
        "   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00",
        "   0.0000000000000000E+00   0.0000000000000000E+00   1.0000000000000000E+00",
        "   9.0000000000000000E+01",
    };
    EXPECT_EQ(vExpected, v);
}

TEST_F(SurfaceFormRecordTest, SurfacesThatCannotBeWrittenSoGetTheGeneralRecord)
{
    struct Case {
        const char* acName;
        FormKind eKind;
        int iSwitch;
        int iSwitchValue;
        // Applied to the surface before it is copied into the element.
        std::function<void(NF_SURFACE*)> fnChange;
        const char* acCode;
        // First field of the second line of a 401 record; nullptr where the surface gets the
        // record of its own kind, whose second line is not checked.
        const char* acTypeCode;
    };
    const auto fnNone = [](NF_SURFACE*) {};
    // The flattened cone has topheight 2 equal to its botheight 2, and its type code becomes 1
    // because the form is given up. The sphere keeps its code 3: its form is intact and only the
    // rotation parameter is missing. The last case differs from the first in the switch alone.
    const Case azCase[] = {
        {"form switch off", FormKind::Cylinder, AX_SW_CYLINDER_FORM, 0, fnNone, "     401", "       4"},
        // A missing cylinder form is derived again from the net.
        {"form record missing", FormKind::Cylinder, AX_SW_CYLINDER_FORM, 1,
         [](NF_SURFACE* p) { ac_UpdateNbfAnalytic(p, nullptr); }, "     404", nullptr},
        {"rotation parameter unknown", FormKind::Sphere, AX_SW_SPHERE_FORM, 1,
         [](NF_SURFACE* p) { p->rotprm = -1; }, "     401", "       3"},
        // A cone without height is no cone: logged, and written general.
        {"cone without height", FormKind::Cone, AX_SW_CONE_FORM, 1,
         [](NF_SURFACE* p) { static_cast<NF_CONE*>(p->sfgeom)->topheight = 2; }, "     401", "       1"},
        {"form switch on", FormKind::Cylinder, AX_SW_CYLINDER_FORM, 1, fnNone, "     404", nullptr},
    };
    for (const Case& z : azCase) {
        ReadBody();
        // Set in each pass, because the first case turns the cylinder switch off and later
        // cylinder cases need it on.
        ax_SetSwitch(z.iSwitch, z.iSwitchValue);
        NF_SURFACE* p = MakeForm(z.eKind);
        ASSERT_NE(nullptr, p) << z.acName;
        // This must come before SurfaceElement, which copies the surface; a later change to p
        // would not reach the element.
        z.fnChange(p);
        int iRc = -1;
        QrvErrorLogScope zLog;
        const std::vector<std::string> v = rectest::Lines(Write(SurfaceElement(p), &iRc));
        // Falling back to the general record counts as success, also for the cone whose form
        // failure is logged.
        ASSERT_EQ(0, iRc) << z.acName;
        ASSERT_GE(v.size(), 2u) << z.acName;
        EXPECT_EQ(z.acCode, v[0].substr(8, 8)) << z.acName;
        if (z.acTypeCode != nullptr) {
            EXPECT_EQ(z.acTypeCode, v[1].substr(0, 8)) << z.acName;
        }
    }
}

// A surface whose form record is missing: the writer derives the form from
// the net and writes the record of its kind, or, with the form switch off,
// writes the general record with its type code, and the reader derives the
// form (the model's start value of the analytic mode). Either way it reads
// back with its type and form and writes the same bytes again.
TEST_F(SurfaceFormRecordTest, KindsWithoutTheirFormRecordReadBackWithIt)
{
    struct Case {
        const char* acName;
        FormKind eKind;
        int iSwitch;
        const char* acCode;
        const char* acTypeCode; // of the general record
    };
    const Case azCase[] = {
        {"cylinder", FormKind::Cylinder, AX_SW_CYLINDER_FORM, "     404", "       4"},
        {"cone", FormKind::Cone, AX_SW_CONE_FORM, "     405", "       5"},
        {"sphere", FormKind::Sphere, AX_SW_SPHERE_FORM, "     403", "       3"},
        {"torus", FormKind::Torus, AX_SW_TORUS_FORM, "     406", "       6"},
        {"revolution", FormKind::Revolution, AX_SW_REVOLVE_FORM, "     407", "       7"},
        {"tabulated cylinder", FormKind::TabCyl, AX_SW_TABCYL_FORM, "     408", "       8"},
    };
    for (const Case& z : azCase) {
        for (const bool bFormRecord : {true, false}) {
            const std::string strCase = std::string(z.acName) + (bFormRecord ? ", its record" : ", general");
            SCOPED_TRACE(strCase);
            ReadBody();
            ax_SetFlagToApproximateAnalyticInReadQox(m_pzModel, 2);
            ax_SetSwitch(z.iSwitch, bFormRecord ? 1 : 0);
            // A torus form can be asked for by the torus switch or the revolution switch, so both
            // must be off to get the general record. The revolution case that follows turns its
            // switch on again in its first pass.
            if (z.eKind == FormKind::Torus)
                ax_SetSwitch(AX_SW_REVOLVE_FORM, bFormRecord ? 1 : 0);
            const NF_SURFACE* pzWith = MakeForm(z.eKind);
            // Two equal surfaces from the same recipe: this one loses its form and is written, the
            // other keeps it and serves as the expected result.
            NF_SURFACE* pzWithout = MakeForm(z.eKind);
            ASSERT_NE(nullptr, pzWith);
            ASSERT_NE(nullptr, pzWithout);
            ac_UpdateNbfAnalytic(pzWithout, nullptr);
            int iRc = -1;
            const std::string strFirst = Write(SurfaceElement(pzWithout), &iRc);
            ASSERT_EQ(0, iRc);
            const std::vector<std::string> v = rectest::Lines(strFirst);
            ASSERT_GE(v.size(), 2u);
            EXPECT_EQ(bFormRecord ? z.acCode : "     401", v[0].substr(8, 8));
            if (!bFormRecord) {
                EXPECT_EQ(z.acTypeCode, v[1].substr(0, 8));
            }
            AX_ELEMENT* pzRead = ReadBack(strFirst);
            ASSERT_NE(nullptr, pzRead) << strFirst;
            // The comparison is with the form set by hand in MakeForm, not with the written
            // element, which started without one. So the derived axes, angles and heights are
            // checked against known values.
            ExpectSameForm(pzWith, GeometryOf(pzRead), strCase.c_str());
            ExpectSameNet(pzWith, GeometryOf(pzRead), strCase.c_str());
            // In the general pass the element read back has its form again, but the switch is
            // still off, so the second text must again be the 401 record.
            EXPECT_EQ(strFirst, Write(pzRead, &iRc));
            EXPECT_EQ(0, iRc);
        }
    }
}

} // namespace
