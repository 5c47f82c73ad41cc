// Material colours: a colour value of one of five kinds, the shared instance
// that stands for all equal values, and the process-wide container that
// interns them within a tolerance of 1e-12 per component.
#ifndef KXM_MATERIAL_COLOR_H
#define KXM_MATERIAL_COLOR_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace mox {

class KxmArchive;

// Kinds of a colour value; any other value is an unknown kind.
enum : int32_t {
    MATERIAL_COLOR_RGB = 1,
    MATERIAL_COLOR_ALPHA = 2,
    MATERIAL_COLOR_RGBA = 3,
    MATERIAL_COLOR_MAT_STRENGTH = 4,
    MATERIAL_COLOR_MAT_RGBA = 5
};

// Number of values of each kind.
enum : int32_t {
    NUM_VALUE_RGB = 3,
    NUM_VALUE_RGBA = 4,
    NUM_VALUE_MAT_STRENGTH = 9,
    NUM_VALUE_MAT_RGBA = 17
};

// A plain colour value. Material strength: base RGBA, factors s1..s4,
// shininess. Material RGBA: colours c1..c4 as RGBA, shininess.
struct MogMaterialColor {
    int32_t nType;
    double adValue[NUM_VALUE_MAT_RGBA];
};

// The number of values of a kind; 0 for an unknown kind.
int32_t MogGetMaterialColorValueCount(int32_t nType);

class KxmMaterialColor {
public:
    // An unknown kind with all values 0.
    KxmMaterialColor();
    // Copies the values of the kind only.
    explicit KxmMaterialColor(const MogMaterialColor& zValue);
    virtual ~KxmMaterialColor();

    const MogMaterialColor& GetValue() const { return m_zValue; }

    // The kind, a colon, then each value as "%.17G "; empty for an unknown kind.
    std::string GetDefinitionAsText() const;

    // Writes or reads the value by the archive's direction: the kind as a
    // compact 32-bit value, then the kind's values as doubles.
    void Serialize(KxmArchive& ar);

private:
    MogMaterialColor m_zValue;
};

// Owns the colours in it. Sessions on separate threads share it, so its table
// is locked; the colours themselves never change once made.
class KxmMaterialColorContainer {
public:
    KxmMaterialColorContainer();
    KxmMaterialColorContainer(const KxmMaterialColorContainer&) = delete;
    KxmMaterialColorContainer& operator=(const KxmMaterialColorContainer&) = delete;
    virtual ~KxmMaterialColorContainer();

    // The shared instance of a value, made on first request; values outside
    // the kind's ranges throw.
    KxmMaterialColor* GetInstanceForRGB(double dRed, double dGreen, double dBlue);
    KxmMaterialColor* GetInstanceForAlpha(double dAlpha);
    KxmMaterialColor* GetInstanceForRGBA(double dRed, double dGreen, double dBlue, double dAlpha);
    KxmMaterialColor* GetInstanceForMaterialStrength(const double adValue[NUM_VALUE_MAT_STRENGTH]);
    KxmMaterialColor* GetInstanceForMaterialRGBA(const double adValue[NUM_VALUE_MAT_RGBA]);
    // Null for an unknown kind.
    KxmMaterialColor* GetInstanceFor(const MogMaterialColor& zValue);
    // Parses the text form; null for an unknown kind.
    KxmMaterialColor* GetInstanceByText(const std::string& strValue);

    // Enters the colour under its hash key, after equal keys.
    void InsertColorInTable(KxmMaterialColor* pColor);
    // 0 removed, 2 unknown kind, 3 not in the table; the colour is not deleted.
    int32_t RemoveColorFromTable(KxmMaterialColor* pColor);
    // The number of colours; a given vector is cleared and filled in key order.
    uint32_t GetAllInstance(std::vector<KxmMaterialColor*>* pvecColor) const;

private:
    KxmMaterialColor* FindOrCreate(const MogMaterialColor& zValue);

    mutable std::recursive_mutex m_zMutex;
    std::multimap<double, KxmMaterialColor*> m_mapColor;
};

// The ordering key of a value; -1 for an unknown kind.
double MogGetMaterialColorHashKey(const MogMaterialColor& zValue);
// Equal kind and all values within 1e-12.
bool MogIsEqualMaterialColor(const MogMaterialColor& zA, const MogMaterialColor& zB);
// Both alpha or RGBA and equal opacity.
bool MogIsEqualMaterialColorAlpha(const MogMaterialColor& zA, const MogMaterialColor& zB);
// Both RGB or RGBA and equal red, green and blue.
bool MogIsEqualRgbColor(const MogMaterialColor& zA, const MogMaterialColor& zB);

} // namespace mox

#endif
