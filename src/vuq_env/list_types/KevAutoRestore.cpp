/*
 * Saves parts of the kernel's environment and writes them back at the end of a scope. The two
 * tolerance guards share a pattern: Store fills the copy and sets the state to 1 last, Restore
 * sets it to 2 first, and the destructor calls Restore in case nobody did. The switch guards have
 * no state and simply read in the constructor and write in the destructor. Model and thread
 * context are looked up anew at each step, so Store and Restore must run on the same thread with
 * the same model current.
 */
#include "vuq_env/list_types/KevAutoRestore.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_context.h"

namespace vuq {

namespace {

// Does not remember the model: Restore writes to whichever model is current then.
_AX_MODEL* st_Model()
{
    _AX_MODEL* pzModel = ax_GetModel();
    AX_CHECK(pzModel != 0);
    return pzModel;
}

// A destructor logs what went wrong and goes on.
template <class F>
void st_RestoreQuietly(const char* acName, F&& fnRestore)
{
    // The clearing form of the guard is needed because an exception that leaves a destructor
    // during stack unwinding ends the program.
    KXU_GUARD_CLEAR(acName, "unknown exception", fnRestore);
}

} // namespace

// ---- Tolerances ----

struct KevAutoRestoreTolerance::ThreadTolerances {
    // ZB_TOL comes from zb_context.h; defining the struct here keeps that include out of the
    // header.
    ZB_TOL zTol;
    double dPrm, dZero, dPole, dSeam;
};

// The thread block is allocated even when bSave is false, so Store and Restore can use it without
// a null test.
KevAutoRestoreTolerance::KevAutoRestoreTolerance(bool bSave) : m_pzThread(new ThreadTolerances())
{
    // If this throws, the constructor fails and the destructor does not run, so nothing is written
    // back.
    if (bSave)
        Store();
}

KevAutoRestoreTolerance::~KevAutoRestoreTolerance()
{
    st_RestoreQuietly("KevAutoRestoreTolerance::~KevAutoRestoreTolerance", [this] { Restore(); });
}

void KevAutoRestoreTolerance::Store()
{
    KXU_GUARD("KevAutoRestoreTolerance::Store", [&] {
        // State 2 is turned away as well as 1, so a guard that has been restored cannot be used
        // again.
        if (m_iState != 0)
            return;
        const _AX_MODEL* pzModel = st_Model();
        for (int i = 0; i < NUM_TOLERANCE; ++i)
            if (ax_GetModelRawTolerance(pzModel, i, &m_adTolerance[i]) != 0)
                AX_RAISE("ax_GetModelRawTolerance");
        for (int i = 0; i < NUM_UV_TOLERANCE; ++i)
            if (ax_GetModelUVTolerance(pzModel, i, &m_adUVTolerance[i]) != 0)
                AX_RAISE("ax_GetModelUVTolerance");
        const ZB_THREAD_CONTEXT* pzContext = zbGetThreadContext();
        m_pzThread->zTol = pzContext->zTol;
        m_pzThread->dPrm = pzContext->prmtol;
        m_pzThread->dZero = pzContext->zerotol;
        m_pzThread->dPole = pzContext->poletol;
        m_pzThread->dSeam = pzContext->seamtol;
        // Set only after everything was read. A getter that fails halfway leaves the state at 0,
        // and the partly filled arrays are never written back.
        m_iState = 1;
    });
}

void KevAutoRestoreTolerance::Restore()
{
    KXU_GUARD("KevAutoRestoreTolerance::Restore", [&] {
        if (m_iState != 1)
            return;
        // Put back once, even when a setter below fails.
        m_iState = 2;
        _AX_MODEL* pzModel = st_Model();
        // The first setter that fails ends the restore; the values after it, in the order model,
        // UV, thread, stay as they are.
        for (int i = 0; i < NUM_TOLERANCE; ++i)
            if (ax_SetModelRawTolerance(pzModel, i, m_adTolerance[i]) != 0)
                AX_RAISE("ax_SetModelRawTolerance");
        for (int i = 0; i < NUM_UV_TOLERANCE; ++i)
            if (ax_SetModelUVTolerance(pzModel, i, m_adUVTolerance[i]) != 0)
                AX_RAISE("ax_SetModelUVTolerance");
        ZB_THREAD_CONTEXT* pzContext = zbGetThreadContext();
        pzContext->zTol = m_pzThread->zTol;
        pzContext->prmtol = m_pzThread->dPrm;
        pzContext->zerotol = m_pzThread->dZero;
        pzContext->poletol = m_pzThread->dPole;
        pzContext->seamtol = m_pzThread->dSeam;
    });
}

// ---- Special tolerances and flags ----

void KevAutoRestoreSpecialToleranceAndFlag::BlockDeleter::operator()(AX_SPECIAL_TOLERANCE_AND_FLAG* pzBlock) const
{
    // The library call takes the address of a pointer; it gets that of the local parameter, not of
    // the one inside the unique_ptr.
    ax_FreeSpecialToleranceAndFlag(&pzBlock);
}

void KevAutoRestoreSpecialToleranceAndFlag::ContextDeleter::operator()(ZB_THREAD_CONTEXT* pzContext) const
{
    zbFreeThreadPrivate(&pzContext);
}

// Saves nothing yet, unlike the tolerance guard with bSave: without a call to Store the destructor
// has nothing to do.
KevAutoRestoreSpecialToleranceAndFlag::KevAutoRestoreSpecialToleranceAndFlag(bool bSaveThreadContext)
    : m_bSaveThreadContext(bSaveThreadContext)
{
}

KevAutoRestoreSpecialToleranceAndFlag::~KevAutoRestoreSpecialToleranceAndFlag()
{
    st_RestoreQuietly("KevAutoRestoreSpecialToleranceAndFlag::~KevAutoRestoreSpecialToleranceAndFlag",
                      [this] { Restore(); });
}

void KevAutoRestoreSpecialToleranceAndFlag::Store()
{
    KXU_GUARD("KevAutoRestoreSpecialToleranceAndFlag::Store", [&] {
        if (m_iState != 0)
            return;
        static const char* const acName = "KevAutoRestoreSpecialToleranceAndFlag::Store";
        AX_SPECIAL_TOLERANCE_AND_FLAG* pzBlock = nullptr;
        if (const int iRc = ax_AllocateSpecialToleranceAndFlag(&pzBlock)) {
            // The return code goes onto the error stack first, as the raise below is given only
            // the name.
            ax_ErrorPushHere(acName, iRc, "ax_AllocateSpecialToleranceAndFlag");
            AX_RAISE("ax_AllocateSpecialToleranceAndFlag");
        }
        // A local owner frees the block if a later step raises; the member takes it over once all
        // has succeeded.
        std::unique_ptr<AX_SPECIAL_TOLERANCE_AND_FLAG, BlockDeleter> pzSaved(pzBlock);
        if (ax_GetSpecialToleranceAndFlag(st_Model(), pzSaved.get()) != 0)
            AX_RAISE("ax_GetSpecialToleranceAndFlag");
        if (m_bSaveThreadContext) {
            m_pzZbThreadPrivate.reset(zbAllocThreadPrivate(zbGetThreadContext()));
            if (m_pzZbThreadPrivate == nullptr)
                AX_RAISE("m_pzZbThreadPrivate != NULL");
        }
        m_pzSaved = std::move(pzSaved);
        m_iState = 1;
    });
}

void KevAutoRestoreSpecialToleranceAndFlag::Restore()
{
    KXU_GUARD("KevAutoRestoreSpecialToleranceAndFlag::Restore", [&] {
        if (m_iState != 1)
            return;
        // Set before the writes, so a failure here is not tried again by the destructor.
        m_iState = 2;
        // Moving both copies into locals frees them when the lambda ends, also when the setter
        // raises.
        const std::unique_ptr<AX_SPECIAL_TOLERANCE_AND_FLAG, BlockDeleter> pzSaved = std::move(m_pzSaved);
        const std::unique_ptr<ZB_THREAD_CONTEXT, ContextDeleter> pzContext = std::move(m_pzZbThreadPrivate);
        if (ax_SetSpecialToleranceAndFlag(st_Model(), pzSaved.get()) != 0)
            AX_RAISE("ax_SetSpecialToleranceAndFlag");
        // The errors logged meanwhile stay on the thread's stack.
        if (pzContext != nullptr)
            zbCopyThreadPrivateSettings(pzContext.get(), zbGetThreadContext());
    });
}

// ---- Switches ----

KevAutoRestoreSwitch::KevAutoRestoreSwitch(int iSwitch) : m_iSwitch(iSwitch)
{
    // There is no state to check: the destructor writes this value back every time.
    ax_GetSwitch(m_iSwitch, &m_iValue);
}

KevAutoRestoreSwitch::~KevAutoRestoreSwitch()
{
    ax_SetSwitch(m_iSwitch, m_iValue);
}

KevAutoRestoreAllSwitch::KevAutoRestoreAllSwitch()
{
    // Covers the indices 0 to 323; the array has the same length.
    for (int i = 0; i < KEV_NUM_SWITCH; ++i)
        ax_GetSwitch(i, &m_aiValue[i]);
}

KevAutoRestoreAllSwitch::~KevAutoRestoreAllSwitch()
{
    for (int i = 0; i < KEV_NUM_SWITCH; ++i)
        ax_SetSwitch(i, m_aiValue[i]);
}

KevAutoRestoreAllDefaultSwitch::KevAutoRestoreAllDefaultSwitch()
{
    // Defaults have their own accessors, so this guard leaves the switches themselves to
    // KevAutoRestoreAllSwitch.
    for (int i = 0; i < KEV_NUM_SWITCH; ++i)
        ax_GetOrgSwitch(i, &m_aiValue[i]);
}

KevAutoRestoreAllDefaultSwitch::~KevAutoRestoreAllDefaultSwitch()
{
    for (int i = 0; i < KEV_NUM_SWITCH; ++i)
        ax_SetOrgSwitch(i, m_aiValue[i]);
}

} // namespace vuq
