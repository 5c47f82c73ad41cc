// The options of the simplification: process-wide values that the feature
// recognitions and removals, the face merging, the free-edge filling, the
// S-brep construction and the interference checks read. Each value has
// sp_Get<Name>() and sp_Set<Name>(value); a setter stores a value inside
// the accepted range and answers 0, and refuses any other with 1 (or -1
// where the table says so) leaving the value as it was. sp_InitializeEnvironment
// puts most of them back to their defaults; two guards save a group and
// write it back on every exit of their scope.
//
// Every setting is one row of SP_SETTINGS_TABLE below: group, type, name,
// value at start, what the reset does (keep it, set the reset value, or
// take model tolerance 0), reset value, accepted range, refusal code.
//
// Process-wide and not locked: the simplification runs on one thread.
#ifndef SP_SIMPLIFY_SETTINGS_H
#define SP_SIMPLIFY_SETTINGS_H

#include <limits>
#include <string>

// Groups, as the settings are saved and reset.
enum SpSettingGroup : int {
    SP_GROUP_FILLET = 1,
    SP_GROUP_OTHER = 2,
    SP_GROUP_FILL_HOLE = 3,
    SP_GROUP_STEP = 4,
    SP_GROUP_BOSS_RIB = 5,
};
// What sp_InitializeEnvironment does to a setting.
enum SpSettingReset : int {
    SP_RESET_KEEP = 0,
    SP_RESET_VALUE = 1,
    SP_RESET_MODEL_TOL0 = 2,
};

#define SP_IMIN std::numeric_limits<int>::min()
#define SP_IMAX std::numeric_limits<int>::max()
#define SP_INF std::numeric_limits<double>::infinity()

// X(group, type, name, at start, reset, reset value, lowest, highest, refusal)
#define SP_SETTINGS_TABLE(X)                                                                                      \
    X(SP_GROUP_FILLET, int, FilletRecheck, 0, SP_RESET_VALUE, 0, 0, 1, 1)                                        \
    X(SP_GROUP_FILLET, int, CleanFilletMidFace, 1, SP_RESET_VALUE, 1, 0, 1, 1)                                   \
    X(SP_GROUP_FILLET, double, FilletHealTolerance, 4.0, SP_RESET_VALUE, 4.0, -SP_INF, SP_INF, 1)                     \
    X(SP_GROUP_FILLET, double, FilletMidFaceCleanAngle, 0.5235987755982988, SP_RESET_VALUE, 0.5235987755982988, \
      -SP_INF, SP_INF, 1)                                                                                             \
    X(SP_GROUP_FILLET, double, FilletCrackRatio, 2.5, SP_RESET_VALUE, 2.5, -SP_INF, SP_INF, 1)                        \
    X(SP_GROUP_FILLET, int, FilletConvexity, 0, SP_RESET_VALUE, 0, 0, 2, 1)                                      \
    X(SP_GROUP_FILLET, int, UseMaxFilletWidth, 0, SP_RESET_VALUE, 0, 0, 1, 1)                                    \
    X(SP_GROUP_FILLET, double, MaxFilletWidth, 5.0, SP_RESET_VALUE, 5.0, -SP_INF, SP_INF, 1)                          \
    X(SP_GROUP_FILLET, double, FilletLargeAngle, 2.6179938779914944, SP_RESET_VALUE, 2.6179938779914944,       \
      -SP_INF, SP_INF, 1)                                                                                             \
    X(SP_GROUP_FILLET, double, MaxFilletAngle, 2.6179938779914944, SP_RESET_VALUE, 2.6179938779914944,         \
      -SP_INF, SP_INF, 1)                                                                                             \
    X(SP_GROUP_FILLET, double, FilletPresumptionValue, 0.0, SP_RESET_VALUE, 0.0, -SP_INF, SP_INF, 1)                  \
    X(SP_GROUP_FILLET, double, FilletWidthFactor, 1.0, SP_RESET_VALUE, 1.0, -SP_INF, SP_INF, 1)                       \
    X(SP_GROUP_FILLET, double, FilletMaxSweepAngle, -1.0, SP_RESET_KEEP, -1.0,                                  \
      -SP_INF, 6.283185307179586, 1)                                            \
    X(SP_GROUP_FILLET, int, FilletRemovalCheckMask, 0, SP_RESET_VALUE, 0, 0, SP_IMAX, 1)                     \
    X(SP_GROUP_FILLET, int, FilletGroupRemoval, 1, SP_RESET_KEEP, 1, 0, 1, 1)                                    \
    X(SP_GROUP_FILLET, int, FilletSurroundingFaces, 1, SP_RESET_KEEP, 1, 0, 1, 1)                                \
    X(SP_GROUP_FILLET, double, FilletIntCrvAngle, -1.0, SP_RESET_KEEP, -1.0, -SP_INF, SP_INF, 1)                      \
    X(SP_GROUP_FILLET, int, FilletIntCrvMethodSwitch, 1, SP_RESET_KEEP, 1, 0, 1, 1)                              \
    X(SP_GROUP_FILLET, double, IntCrvExtensionFactor, 3.0, SP_RESET_KEEP, 3.0, 0.0, 1.0, 1)                      \
    X(SP_GROUP_FILLET, int, ExtendIntCrvAtFilletCorner, 1, SP_RESET_VALUE, 1, 0, 1, 1)                           \
    X(SP_GROUP_FILLET, int, FilletSwitchExtendAtEndEdge, 1, SP_RESET_VALUE, 1, 0, 1, 1)                          \
    X(SP_GROUP_FILLET, int, FilletFitSurfaceMaxIteration, 10, SP_RESET_VALUE, 10, 1, SP_IMAX, 1)             \
    X(SP_GROUP_FILLET, int, FilletFitSurfaceMaxTime, 60, SP_RESET_VALUE, 60, SP_IMIN, SP_IMAX, 1)                      \
    X(SP_GROUP_FILLET, int, FilletCheckMode, 0, SP_RESET_VALUE, 0, 0, 3, -1)                                     \
    X(SP_GROUP_FILLET, int, FilletConsistencyMode, 0, SP_RESET_VALUE, 0, 0, 2, -1)                               \
    X(SP_GROUP_FILLET, double, FilletConsistencyTolerance, 0.0, SP_RESET_VALUE, 0.0, -SP_INF, SP_INF, 1)              \
    X(SP_GROUP_FILLET, int, FilletFaceCheck, 1, SP_RESET_VALUE, 1, SP_IMIN, SP_IMAX, 1)                                \
    X(SP_GROUP_FILLET, int, FilletCornerRecheck, 0, SP_RESET_VALUE, 0, 0, 1, -1)                                 \
    X(SP_GROUP_FILLET, int, FilletCheckOption, 0, SP_RESET_VALUE, 0, 0, 1, -1)                                   \
    X(SP_GROUP_FILLET, int, SwitchToCheckFilletConnection, 0, SP_RESET_VALUE, 0, 0, 1, 1)                        \
    X(SP_GROUP_FILLET, int, FilletNeighborCheckMode, 1, SP_RESET_VALUE, 1, SP_IMIN, SP_IMAX, 1)                  \
    X(SP_GROUP_FILLET, int, FilletIntCrvCreationSwitch, 1, SP_RESET_VALUE, 1, SP_IMIN, SP_IMAX, 1)               \
    X(SP_GROUP_FILLET, double, FilletWorkingLength, 2.5, SP_RESET_VALUE, 2.5, -SP_INF, SP_INF, 1)                \
    X(SP_GROUP_FILLET, double, FilletRemovalMinTol3, 4.0, SP_RESET_VALUE, 4.0, -SP_INF, SP_INF, 1)               \
    X(SP_GROUP_FILLET, double, FilletMinRadius, 0.0, SP_RESET_VALUE, 0.0, -SP_INF, SP_INF, 1)                         \
    X(SP_GROUP_FILLET, double, FilletFaceAspectLimit, -1.0, SP_RESET_VALUE, -1.0, -SP_INF, SP_INF, 1)                 \
    X(SP_GROUP_FILLET, int, SwitchToCheckFilletDisplacement, 0, SP_RESET_VALUE, 0, 0, 1, 1)                      \
    X(SP_GROUP_FILLET, double, FilletDisplacementLimit, 5.0, SP_RESET_VALUE, 5.0, -SP_INF, SP_INF, 1)                 \
    X(SP_GROUP_FILLET, double, FilletAngleSampleRadiusFactor, 1.0, SP_RESET_VALUE, 1.0, -SP_INF, SP_INF, 1)           \
    X(SP_GROUP_OTHER, int, ChangeColor, 1, SP_RESET_VALUE, 1, SP_IMIN, SP_IMAX, 1)                                     \
    X(SP_GROUP_OTHER, int, HoleRemovalMode, 0, SP_RESET_VALUE, 0, 0, 3, 1)                                       \
    X(SP_GROUP_OTHER, int, HoleTypeToDetect, 0, SP_RESET_VALUE, 0, 0, 2, 1)                                      \
    X(SP_GROUP_OTHER, int, HoleOption, 0, SP_RESET_VALUE, 0, 0, 2, 1)                                            \
    X(SP_GROUP_OTHER, int, HoleWireCut, 0, SP_RESET_VALUE, 0, 0, 1, 1)                                           \
    X(SP_GROUP_OTHER, double, HoleCheckValue, 0.0, SP_RESET_VALUE, 0.0, -SP_INF, SP_INF, 1)                           \
    X(SP_GROUP_OTHER, int, CircularHoleCheck, 0, SP_RESET_VALUE, 0, 0, 1, 1)                                     \
    X(SP_GROUP_OTHER, int, HoleRemovalCheckMask, 1, SP_RESET_VALUE, 0, 0, SP_IMAX, 1)                        \
    X(SP_GROUP_OTHER, int, HoleFaceAddition, 0, SP_RESET_VALUE, 1, 0, 1, 1)                                      \
    X(SP_GROUP_OTHER, int, StepRemovalMode, 0, SP_RESET_KEEP, 0, 0, 3, 1)                                        \
    X(SP_GROUP_OTHER, int, StepRemovalCheckMask514, 0, SP_RESET_KEEP, 0, 0, SP_IMAX, 1)                      \
    X(SP_GROUP_OTHER, int, StepCheckMask, 1, SP_RESET_KEEP, 1, 0, 7, 1)                                          \
    X(SP_GROUP_OTHER, double, BossRibValue1, 0.1, SP_RESET_VALUE, 0.1, -SP_INF, SP_INF, 1)                            \
    X(SP_GROUP_OTHER, double, BossRibAngle1, 0.17453292519943295, SP_RESET_VALUE, 0.17453292519943295,          \
      -SP_INF, SP_INF, 1)                                                                                             \
    X(SP_GROUP_OTHER, double, BossRibAngle2, 0.7853981633974483, SP_RESET_VALUE, 0.7853981633974483, -SP_INF, SP_INF, \
      1)                                                                                                         \
    X(SP_GROUP_OTHER, int, BossRibFlag1, 0, SP_RESET_VALUE, 0, 0, 1, 1)                                          \
    X(SP_GROUP_OTHER, int, BossRibMode, 0, SP_RESET_VALUE, 0, 0, 2, 1)                                           \
    X(SP_GROUP_OTHER, int, BossRibOption1, 0, SP_RESET_VALUE, 0, 0, 3, 1)                                        \
    X(SP_GROUP_OTHER, int, BossRibOption2, 0, SP_RESET_VALUE, 0, 0, SP_IMAX, 1)                              \
    X(SP_GROUP_OTHER, int, BossRibFlag2, 0, SP_RESET_VALUE, 0, 0, SP_IMAX, 1)                                \
    X(SP_GROUP_OTHER, int, BossRibFlag3, 0, SP_RESET_VALUE, 0, 0, 1, 1)                                          \
    X(SP_GROUP_OTHER, int, BossRibFlag4, 0, SP_RESET_VALUE, 0, 0, SP_IMAX, 1)                                \
    X(SP_GROUP_OTHER, double, BossRibValue2, 10.0, SP_RESET_VALUE, 10.0, -SP_INF, SP_INF, 1)                          \
    X(SP_GROUP_OTHER, double, BossChamferLength, 10.0, SP_RESET_VALUE, 10.0, -SP_INF, SP_INF, 1)                      \
    X(SP_GROUP_OTHER, double, MergeFaceTolerance, 0.01, SP_RESET_MODEL_TOL0, 0.01, -SP_INF, SP_INF, 1)                \
    X(SP_GROUP_OTHER, double, MergeFaceTolerance2, 0.01, SP_RESET_MODEL_TOL0, 0.01, -SP_INF, SP_INF, 1)               \
    X(SP_GROUP_OTHER, double, MergeFaceRatio, 1.96, SP_RESET_VALUE, 1.96, -SP_INF, SP_INF, 1)                         \
    X(SP_GROUP_OTHER, double, MergeFaceValue, 20.0, SP_RESET_KEEP, 20.0, -SP_INF, SP_INF, 1)                          \
    X(SP_GROUP_OTHER, int, MergeFaceFlag1, 1, SP_RESET_VALUE, 1, 0, 1, 1)                                        \
    X(SP_GROUP_OTHER, int, MergeFaceFlag2, 0, SP_RESET_VALUE, 0, 0, 1, 1)                                        \
    X(SP_GROUP_OTHER, double, ChamferCheckAngle, 45.1, SP_RESET_VALUE, 45.1, 0.0, 180.0, 1)                      \
    X(SP_GROUP_OTHER, int, GeneralOption, 0, SP_RESET_VALUE, 0, 0, SP_IMAX, 1)                               \
    X(SP_GROUP_OTHER, double, ExternalInterferenceCheckerTolerance, -1.0, SP_RESET_VALUE, -1.0, -SP_INF, SP_INF, 1)  \
    X(SP_GROUP_OTHER, double, TolToCheckInterference, -1.0, SP_RESET_VALUE, -1.0, -SP_INF, SP_INF, 1)                \
    X(SP_GROUP_FILL_HOLE, int, FillHole, 0, SP_RESET_KEEP, 0, SP_IMIN, SP_IMAX, 1)                                     \
    X(SP_GROUP_FILL_HOLE, int, FillFreeEdgeMode, 0, SP_RESET_KEEP, 0, SP_IMIN, SP_IMAX, 1)                             \
    X(SP_GROUP_FILL_HOLE, int, FillFreeEdgeMaxTime, 60, SP_RESET_KEEP, 60, SP_IMIN, SP_IMAX, 1)                        \
    X(SP_GROUP_FILL_HOLE, int, CopyCapFaceOption, 0, SP_RESET_KEEP, 0, SP_IMIN, SP_IMAX, 1)                            \
    X(SP_GROUP_FILL_HOLE, int, HoleFillOption, -1, SP_RESET_KEEP, -1, SP_IMIN, SP_IMAX, 1)                             \
    X(SP_GROUP_OTHER, double, SbrepFilletRadius, 10.0, SP_RESET_VALUE, 10.0, -SP_INF, SP_INF, 1)                      \
    X(SP_GROUP_STEP, int, StepOption1, 0, SP_RESET_VALUE, 0, 0, 3, 1)                                            \
    X(SP_GROUP_STEP, int, StepOption2, 0, SP_RESET_VALUE, 0, 0, SP_IMAX, 1)                                  \
    X(SP_GROUP_STEP, int, StepOption3, 0, SP_RESET_VALUE, 0, 0, SP_IMAX, 1)                                  \
    X(SP_GROUP_STEP, int, StepOption4, 0, SP_RESET_VALUE, 0, 0, SP_IMAX, 1)                                  \
    X(SP_GROUP_STEP, int, StepWorkBodyMode, 0, SP_RESET_VALUE, 0, 0, 3, 1)                                       \
    X(SP_GROUP_STEP, int, StepRemovalCheckMask, 0, SP_RESET_VALUE, 0, 0, SP_IMAX, 1)                         \
    X(SP_GROUP_STEP, int, GrooveRemovalMode, 0, SP_RESET_KEEP, 0, 0, 3, 1)                                       \
    X(SP_GROUP_STEP, int, StepRemovalCheckMask515, 0, SP_RESET_KEEP, 0, 0, SP_IMAX, 1)                       \
    X(SP_GROUP_STEP, int, StepOption5, 0, SP_RESET_KEEP, 0, 0, SP_IMAX, 1)                                   \
    X(SP_GROUP_BOSS_RIB, double, BossRibRecordValue1, 1.0, SP_RESET_VALUE, 1.0, -SP_INF, SP_INF, 1)                   \
    X(SP_GROUP_BOSS_RIB, double, BossRibRecordValue2, 2.0, SP_RESET_VALUE, 2.0, -SP_INF, SP_INF, 1)                   \
    X(SP_GROUP_BOSS_RIB, double, BossRibRecordAngle, 0.17453292519943295, SP_RESET_VALUE, 0.17453292519943295,  \
      -SP_INF, SP_INF, 1)                                                                                             \
    X(SP_GROUP_BOSS_RIB, double, BossRibRecordValue3, -1.0, SP_RESET_VALUE, -1.0, -SP_INF, SP_INF, 1)                 \
    X(SP_GROUP_BOSS_RIB, double, BossRibRecordMaxValue, SP_INF, SP_RESET_VALUE, \
      SP_INF, -SP_INF, SP_INF, 1)                                                    \
    X(SP_GROUP_BOSS_RIB, int, BossRibRecordCount, 2, SP_RESET_VALUE, 2, SP_IMIN, SP_IMAX, 1)                           \
    X(SP_GROUP_BOSS_RIB, int, BossRibRecordFlag, 1, SP_RESET_VALUE, 1, SP_IMIN, SP_IMAX, 1)                            \
    X(SP_GROUP_BOSS_RIB, int, BossRibRemovalMode, 0, SP_RESET_VALUE, 0, 0, 3, 1)                                 \
    X(SP_GROUP_BOSS_RIB, int, BossRibRemovalCheckMask, 0, SP_RESET_VALUE, 0, 0, SP_IMAX, 1)

// Rows whose getter or setter is written out below.
#define SP_OWN_SETTINGS_TABLE(X)                                                                                  \
    X(SP_GROUP_FILLET, int, CleanAcuteConnectedFaces, 1, SP_RESET_KEEP, 1, 0, 1, 1)                              \
    X(SP_GROUP_FILLET, double, FilletFaceCheckRatio, -1.0, SP_RESET_VALUE, -1.0, -SP_INF, SP_INF, 1)

// The getters and setters of the first table.
#define SP_DECLARE_SETTING(group, type, name, start, reset, resetValue, lo, hi, refusal)                          \
    type sp_Get##name();                                                                                          \
    int sp_Set##name(type value);
SP_SETTINGS_TABLE(SP_DECLARE_SETTING)
#undef SP_DECLARE_SETTING

// The environment key QRV_SIMP_CLEAN_ACUTE_CON_FACES, when set, answers
// instead of the stored value: 1 unless it reads as the number 0.
int sp_GetCleanAcuteConnectedFaces();
int sp_SetCleanAcuteConnectedFaces(int value);
double sp_GetFilletFaceCheckRatio();
// Every value is stored.
void sp_SetFilletFaceCheckRatio(double value);
// Bits of the check masks of the removal trial bodies.
enum : int {
    SP_CHECK_FREE_EDGES = 0x1,
    SP_CHECK_ACUTE_EDGES = 0x2,
    SP_CHECK_INTERSECTING_LOOPS = 0x4,
    SP_CHECK_SELF_INTERSECTING_LOOPS = 0x8,
    SP_CHECK_ACUTE_FACES = 0x10,
    SP_CHECK_EXTENDED_SELF_INTERSECTION = 0x20,
    SP_CHECK_LOOP_GAP = 0x80,
    SP_CHECK_SELF_INTERSECTING_FACES = 0x100,
};

// The program path of the outside interference checker: null until set.
// The setter keeps a copy of the text (null clears it). 0.
const char* sp_GetExternalInterferenceCheckerPath();
int sp_SetExternalInterferenceCheckerPath(const char* acPath);

// Three doubles; a null pointer gives -1, otherwise 0.
int sp_GetCapFaceDirection(double* adDirection);
int sp_SetCapFaceDirection(const double* adDirection);

// The key and value of the user attribute that marks the cap faces of a
// rib: the getters hand out an ax_calloc copy (freed with ax_free); 99 for
// a null output ("ppcKey != 0", "ppcValue != 0") or another failure.
int sp_GetRibUserAttrKeyForExtractCapFace(char** ppcKey);
int sp_GetRibUserAttrValueForExtractCapFace(char** ppcValue);
int sp_SetRibUserAttrKeyForExtractCapFace(const char* acText);
int sp_SetRibUserAttrValueForExtractCapFace(const char* acText);

// The reset: most settings back to their defaults (the table's reset
// column), the merge tolerances from model tolerance 0 of the current
// model, the boss and rib record afresh. 0.
int sp_InitializeEnvironment();
// The fillet settings to their reset values.
void st_SetDefaultFilletSettings();

// The boss and rib settings record: its numbers are the SP_GROUP_BOSS_RIB
// rows; the two texts are its own.
struct BossRibSettingsRecord {
    std::string strRibCapKey;
    std::string strRibCapValue;
};

// Saves every fillet setting (and, when asked, sets them to their reset
// values); writes the saved values back on destruction.
class KspAutoRestoreFilletSwitch {
public:
    explicit KspAutoRestoreFilletSwitch(bool bResetToDefaults);
    virtual ~KspAutoRestoreFilletSwitch();
    KspAutoRestoreFilletSwitch(const KspAutoRestoreFilletSwitch&) = delete;
    KspAutoRestoreFilletSwitch& operator=(const KspAutoRestoreFilletSwitch&) = delete;

private:
    struct Saved;
    Saved* m_pzSaved;
};

// Saves FillHole, FillFreeEdgeMode, FillFreeEdgeMaxTime, CopyCapFaceOption,
// HoleFillOption and CapFaceDirection; writes them back on destruction.
class KspAutoRestoreFillHoleSwitch {
public:
    KspAutoRestoreFillHoleSwitch();
    virtual ~KspAutoRestoreFillHoleSwitch();
    KspAutoRestoreFillHoleSwitch(const KspAutoRestoreFillHoleSwitch&) = delete;
    KspAutoRestoreFillHoleSwitch& operator=(const KspAutoRestoreFillHoleSwitch&) = delete;

private:
    struct Saved;
    Saved* m_pzSaved;
};

#endif
