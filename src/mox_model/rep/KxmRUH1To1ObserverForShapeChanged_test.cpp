// The geometry links tell the holding element's shape change (model event
// 7); the geometry holder on the other side is only announced.
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolumeTestSupport.h"

#include <gtest/gtest.h>

namespace mox {
namespace brep_test {
namespace {

// Runs the same sequence of link changes over the four geometry links and counts the events each
// object received. Counts are compared with exactly 1 or 0, so a notice sent twice fails as well.
class KxmRUH1To1ObserverForShapeChangedTest : public BrepTest {
protected:
    int ShapeEvents(const KxmObject* p) const { return m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, p); }
    // Announced (model event 3) since the events were cleared.
    bool Announced(const KxmObject* p) const { return m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_CHANGE, p) > 0; }

    // Linking, moving to another element, removing and deleting the holder,
    // each counted from a clean event list.
    template <class THolding, class THolder>
    void CheckLink(void (THolding::*pfSet)(const KxmSmartPtr<THolder>&), void (THolding::*pfRemove)())
    {
        // Two holding elements are needed, because moving the holder from one to the other changes
        // the shape of both.
        KxmSmartPtr<THolding> pzA = Make<THolding>(), pzB = Make<THolding>();
        KxmSmartPtr<THolder> pzHolder = Make<THolder>();

        // The changed mark and the event list are reset before the step, so an announcement found
        // afterwards belongs to this link and not to the making of the objects.
        pzHolder->SetChanged(false);
        m_zEvents.m_vEvents.clear();
        (pzA.Get()->*pfSet)(pzHolder);
        EXPECT_EQ(ShapeEvents(pzA.Get()), 1);
        EXPECT_EQ(ShapeEvents(pzHolder.Get()), 0);
        EXPECT_TRUE(Announced(pzHolder.Get()));

        // The element that loses the holder changes shape as well.
        m_zEvents.m_vEvents.clear();
        (pzB.Get()->*pfSet)(pzHolder);
        EXPECT_EQ(ShapeEvents(pzB.Get()), 1);
        EXPECT_EQ(ShapeEvents(pzA.Get()), 1);
        EXPECT_EQ(ShapeEvents(pzHolder.Get()), 0);

        m_zEvents.m_vEvents.clear();
        (pzB.Get()->*pfRemove)();
        // Once the holder has moved, only pzB is linked to it, so only pzB is asked about the
        // removal.
        EXPECT_EQ(ShapeEvents(pzB.Get()), 1);
        EXPECT_EQ(ShapeEvents(pzHolder.Get()), 0);

        (pzA.Get()->*pfSet)(pzHolder);
        // Linking the holder to pzA again sent events of its own, which must not be counted with
        // the deletion.
        pzHolder->SetChanged(false);
        m_zEvents.m_vEvents.clear();
        // The deletion starts from the holder's side of the link, and pzA still has to hear once
        // that its shape changes.
        pzHolder->DeleteElement();
        EXPECT_EQ(ShapeEvents(pzA.Get()), 1);
        EXPECT_EQ(ShapeEvents(pzHolder.Get()), 0);
        EXPECT_TRUE(Announced(pzHolder.Get()));
    }
};

TEST_F(KxmRUH1To1ObserverForShapeChangedTest, OnlyTheHoldingElementChangesShape)
{
    {
        SCOPED_TRACE("edge - curve");
        // Both template types are deduced from the member pointers, so a further link needs only
        // its pair of set and remove functions.
        CheckLink(&KxmBrepEdge::SetCurve, &KxmBrepEdge::RemoveCurve);
    }
    {
        SCOPED_TRACE("vertex - point");
        CheckLink(&KxmBrepVertex::SetPoint, &KxmBrepVertex::RemovePoint);
    }
    {
        SCOPED_TRACE("trimmed edge - UV geometry");
        CheckLink(&KxmBrepTEdge::SetUVGeom, &KxmBrepTEdge::RemoveUVGeom);
    }
    {
        SCOPED_TRACE("trimmed surface - surface");
        CheckLink(&KxmBrepTSurface::SetSurface, &KxmBrepTSurface::RemoveSurface);
    }
}

TEST_F(KxmRUH1To1ObserverForShapeChangedTest, AskedDirectlyItAnnouncesAndTellsTheShape)
{
    // The two objects are not linked to each other. The observer judges the one object it is given
    // by its kind: a trimmed surface gets the shape event, a curve does not.
    KxmSmartPtr<KxmBrepTSurface> pzTSurface = Make<KxmBrepTSurface>();
    KxmSmartPtr<KxmBrepCurve> pzCurve = Make<KxmBrepCurve>();
    pzTSurface->SetChanged(false);
    m_zEvents.m_vEvents.clear();
    KxmRUH1To1ObserverForShapeChanged::OnPreChange(pzTSurface.Get());
    KxmRUH1To1ObserverForShapeChanged::OnPreChange(pzCurve.Get());
    EXPECT_TRUE(Announced(pzTSurface.Get()));
    EXPECT_EQ(ShapeEvents(pzTSurface.Get()), 1);
    EXPECT_EQ(ShapeEvents(pzCurve.Get()), 0);

    // Opened before the failing call, so that the name of the guard can be found in the log
    // afterwards.
    QrvErrorLogScope zLog;
    EXPECT_THROW(KxmRUH1To1ObserverForShapeChanged::OnPreChange(nullptr), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::HasName("KxmRUH1To1ObserverForShapeChanged::OnPreChange"));
}

} // namespace
} // namespace brep_test
} // namespace mox
