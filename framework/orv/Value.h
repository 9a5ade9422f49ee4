#pragma once
// The engine's variant value and its sequence. Script-function arguments and results, template
// property values and member-variable values are CORVValue.
#include <cstdint>

#include "orv/Export.h"
#include "orv/StrWrapper.h"
#include "orv/Types.h"

class CORVComponentBase;
class CPropFieldBase;
class CPropsReference;
class tagInstance;

namespace ORV {
class ORVJSObject;
class ORVArray;
}  // namespace ORV

// Frees the object of a pointer-valued member variable; isArray: it came from an array new.
// Returns false for a null pointer.
typedef bool (*MemberVarDeleter)(void* object, bool isArray);

class ORV_ENGINE_API CORVValue {
public:
    // Data-type codes. Texts come in three kinds (plain, styled/other text, image path), integers
    // in three widths, floating point in two.
    enum DataType {
        DT_NULL = 0,
        DT_BOOL = 1,
        DT_STRING = 2,
        DT_INT = 3,
        DT_INT64 = 4,
        DT_UINT64 = 5,
        DT_FLOAT = 6,
        DT_DOUBLE = 7,
        DT_TEXT = 8,
        DT_COLOR = 9,
        DT_ARRAY = 10,
        DT_RECT = 11,
        DT_POINT = 12,
        DT_OBJECT = 13,
        DT_IMAGEPATH = 14,
        DT_INSTANCE = 15,
        DT_COMPONENT = 16,
        DT_POINTER = 17,
    };

    CORVValue();
    CORVValue(bool value);
    CORVValue(int value);
    CORVValue(unsigned int value);
    CORVValue(long value);
    CORVValue(unsigned long value);
    CORVValue(double value);
    CORVValue(const char* utf8, DataType textKind = DT_STRING);
    CORVValue(const ORV::StrWrapper& text, DataType textKind = DT_STRING);
    CORVValue(const ORV::Color& color);
    CORVValue(const ORV::Rect& rect);
    CORVValue(const ORV::Point& point);
    CORVValue(const ORV::ORVArray& array);
    CORVValue(const ORV::ORVJSObject& handle);
    explicit CORVValue(tagInstance* instance);
    explicit CORVValue(CORVComponentBase* component);
    explicit CORVValue(void* pointer);
    CORVValue(const CORVValue& other);
    CORVValue& operator=(const CORVValue& other);
    ~CORVValue();

    int GetDataType() const { return m_type; }
    bool IsNull() const { return m_type == DT_NULL; }
    bool IsText() const;
    bool IsNumber() const;

    // Conversions. Each gives the empty value of its type when the value has no such form;
    // integers are clamped to 32 bits, texts are parsed locale-independently.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    uint64_t AsUInt64() const;
    double AsDouble() const;
    ORV::StrWrapper AsString() const;
    const char* AsStrWraper() const;  // the text's own buffer for text values, else ""
    ORV::Color AsColor() const;
    ORV::Rect AsRect() const;
    ORV::Rect* AsRectPtr();  // null unless a rectangle
    ORV::Point AsPoint() const;
    ORV::ORVArray* AsArray();  // null unless an array
    const ORV::ORVArray* AsArray() const;
    ORV::ORVJSObject AsObject() const;
    tagInstance* AsInstance() const;
    CORVComponentBase* AsComponent() const;
    void* AsPtr() const;

    // Array values: insert before index (past the end appends), remove at index.
    void InsertArrayItem(int index, const CORVValue& item);
    void RemoveArrayItem(int index);

    bool operator==(const CORVValue& other) const;
    bool operator!=(const CORVValue& other) const { return !(*this == other); }

protected:
    void Clear();
    void CopyFrom(const CORVValue& other);

    int32_t m_type;
    union Payload {
        bool b;
        int64_t i;
        uint64_t u;
        double d;
        ORVColor color;
        int32_t rect[4];
        int32_t point[2];
        char* text;  // ORV::Alloc'd, NUL-terminated
        ORV::ORVArray* array;
        uint64_t object;
        void* pointer;
    } m_u;
};

// A value stored by the engine for an instance (member variable or property), with the marks
// the copy-on-write accessors and the property replay read.
class ORV_ENGINE_API CORVValueEx : public CORVValue {
public:
    CORVValueEx();
    CORVValueEx(const CORVValue& value);
    ~CORVValueEx();
    CORVValueEx& operator=(const CORVValue& value);

    // The engine copied this value from another instance (clone); its pointer is not this
    // instance's to free.
    bool IsCopyedValue() const { return m_bCopyed; }
    void SetCopyedValue(bool copied) { m_bCopyed = copied; }
    // The engine frees the pointer with the field's deleter when the value goes.
    bool ShouldDelPtr() const { return m_bShouldDelPtr; }
    void SetShouldDelPtr(bool shouldDelete) { m_bShouldDelPtr = shouldDelete; }
    // Clones receive a copy of this value (otherwise they start from the default).
    bool IsValueCopy() const { return m_bValueCopy; }
    void SetValueCopy(bool copy, bool deep);
    bool IsPropFieldInherit() const;
    int GetPropFieldIndex() const;
    CPropFieldBase* GetDesignPropField() const { return m_pField; }
    CPropsReference* GetPropsRef() const { return m_pPropsRef; }
    // Detaches the value from the component that stores it: the engine no longer frees it.
    void AssignComponent(CORVComponentBase* component) { m_pComponent = component; }
    CORVComponentBase* GetComponent() const { return m_pComponent; }

    // Engine side.
    void SetField(CPropFieldBase* field) { m_pField = field; }
    void SetPropsRef(CPropsReference* ref) { m_pPropsRef = ref; }

private:
    CPropFieldBase* m_pField = nullptr;
    CPropsReference* m_pPropsRef = nullptr;
    CORVComponentBase* m_pComponent = nullptr;
    bool m_bCopyed = false;
    bool m_bShouldDelPtr = false;
    bool m_bValueCopy = true;
};

namespace orvengine {
struct ArrayAccess;  // the engine's way to bind an array to what it lists
}

namespace ORV {

// The engine's sequence of values. A collection is an array whose elements are the fields of a
// record list rather than items.
class ORV_ENGINE_API ORVArray {
public:
    ORVArray();
    ORVArray(const ORVArray& other);
    ORVArray& operator=(const ORVArray& other);
    ~ORVArray();

    int GetCount() const;
    int size() const { return GetCount(); }
    bool empty() const { return GetCount() == 0; }
    void push_back(const CORVValue& value);
    void insert(int index, const CORVValue& value);
    void erase(int index);
    void clear();
    // Moves count elements starting at from of other to position index of this array.
    void splice(int index, ORVArray& other, int from, int count);
    // Removes count elements from index (clamped to the array).
    void splice(int index, int count);
    // Index of the first element equal to value, or -1.
    int find(const CORVValue& value) const;
    // Out-of-range indices read as a shared null value and write to a scratch value.
    CORVValue& operator[](int index);
    const CORVValue& operator[](int index) const;

    bool IsCollection() const { return m_bCollection; }
    void SetCollection(bool collection) { m_bCollection = collection; }
    bool operator==(const ORVArray& other) const;

private:
    friend struct orvengine::ArrayAccess;
    struct Impl;
    // The record, to read (an empty one while nothing was written) and to write (made on first
    // write).
    const Impl& Read() const;
    Impl& Write();
    Impl* m_pImpl;  // null until the first write
    bool m_bCollection;
};

}  // namespace ORV
