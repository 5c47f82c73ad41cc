// Scope guards that put the environment of a kernel run back when they go:
// the current model's tolerances with the calling thread's NURBS
// tolerances, the model's special tolerances and flags with the thread's
// NURBS context, one switch, all switches, all default switches.
//
// The tolerance guards save on construction (when asked) or on Store and
// restore once, in Restore or in the destructor; their state moves
// 0 (nothing saved) -> 1 (saved) -> 2 (put back). No destructor throws: a
// failure there is logged and dropped.
#ifndef KEV_AUTO_RESTORE_H
#define KEV_AUTO_RESTORE_H

#include <memory>

struct AX_SPECIAL_TOLERANCE_AND_FLAG;
struct ZB_THREAD_CONTEXT;

namespace vuq {

class KevAutoRestoreTolerance {
public:
    enum { NUM_TOLERANCE = 16, NUM_UV_TOLERANCE = 4 };

    explicit KevAutoRestoreTolerance(bool bSave);
    KevAutoRestoreTolerance(const KevAutoRestoreTolerance&) = delete;
    KevAutoRestoreTolerance& operator=(const KevAutoRestoreTolerance&) = delete;
    virtual ~KevAutoRestoreTolerance();

    // The 16 tolerances as stored (no derived raising), the 4 UV
    // tolerances and the thread's NURBS tolerances (point-coincident,
    // underflow, fitting and those derived from them); raises the name of a
    // getter that failed. Nothing when already saved.
    void Store();
    // Writes them back as stored; nothing unless saved and not yet put back.
    void Restore();
    int GetState() const { return m_iState; }

private:
    int m_iState = 0;
    double m_adTolerance[NUM_TOLERANCE] = {};
    double m_adUVTolerance[NUM_UV_TOLERANCE] = {};
    // The thread's tolerance group as it is, also when it was never set
    // (then nfSetTol would refuse it).
    struct ThreadTolerances;
    std::unique_ptr<ThreadTolerances> m_pzThread;
};

class KevAutoRestoreSpecialToleranceAndFlag {
public:
    // With bSaveThreadContext the calling thread's NURBS context is saved
    // and put back too (its error stack is left as it is then).
    explicit KevAutoRestoreSpecialToleranceAndFlag(bool bSaveThreadContext);
    KevAutoRestoreSpecialToleranceAndFlag(const KevAutoRestoreSpecialToleranceAndFlag&) = delete;
    KevAutoRestoreSpecialToleranceAndFlag& operator=(const KevAutoRestoreSpecialToleranceAndFlag&) = delete;
    virtual ~KevAutoRestoreSpecialToleranceAndFlag();

    // A block of its own (ax_AllocateSpecialToleranceAndFlag) holds the
    // model's. Raises the allocator's name, or "m_pzZbThreadPrivate != NULL"
    // when the context cannot be copied.
    void Store();
    void Restore();
    int GetState() const { return m_iState; }

private:
    struct BlockDeleter {
        void operator()(AX_SPECIAL_TOLERANCE_AND_FLAG* pzBlock) const;
    };
    struct ContextDeleter {
        void operator()(ZB_THREAD_CONTEXT* pzContext) const;
    };

    int m_iState = 0;
    std::unique_ptr<AX_SPECIAL_TOLERANCE_AND_FLAG, BlockDeleter> m_pzSaved;
    std::unique_ptr<ZB_THREAD_CONTEXT, ContextDeleter> m_pzZbThreadPrivate;
    bool m_bSaveThreadContext;
};

// One switch, saved at construction.
class KevAutoRestoreSwitch {
public:
    explicit KevAutoRestoreSwitch(int iSwitch);
    KevAutoRestoreSwitch(const KevAutoRestoreSwitch&) = delete;
    KevAutoRestoreSwitch& operator=(const KevAutoRestoreSwitch&) = delete;
    ~KevAutoRestoreSwitch();

private:
    int m_iSwitch;
    int m_iValue = 0;
};

enum { KEV_NUM_SWITCH = 324 };

// All 324 switches, saved at construction.
class KevAutoRestoreAllSwitch {
public:
    KevAutoRestoreAllSwitch();
    KevAutoRestoreAllSwitch(const KevAutoRestoreAllSwitch&) = delete;
    KevAutoRestoreAllSwitch& operator=(const KevAutoRestoreAllSwitch&) = delete;
    ~KevAutoRestoreAllSwitch();

private:
    int m_aiValue[KEV_NUM_SWITCH] = {};
};

// All 324 default switches (the values that came with the input model),
// saved at construction.
class KevAutoRestoreAllDefaultSwitch {
public:
    KevAutoRestoreAllDefaultSwitch();
    KevAutoRestoreAllDefaultSwitch(const KevAutoRestoreAllDefaultSwitch&) = delete;
    KevAutoRestoreAllDefaultSwitch& operator=(const KevAutoRestoreAllDefaultSwitch&) = delete;
    ~KevAutoRestoreAllDefaultSwitch();

private:
    int m_aiValue[KEV_NUM_SWITCH] = {};
};

} // namespace vuq

#endif
