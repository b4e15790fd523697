// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for Windows' UIAutomationCore.dll, for the tests under Wine, whose own is too
// incomplete to serve a client. It says that a client listens, as Windows does while a screen
// reader runs, so that Qt raises its events. When a client asks a window for its element
// (WM_GETOBJECT), Qt hands its provider to UiaReturnRawElementProvider on Qt's own thread; there
// the stand-in walks the tree of providers and writes it to its log. Every event raised is logged
// with the element it is raised on. The log is the file that UIA_STAND_IN_LOG names, in UTF-8.
//
// Tree lines: the depth in two-space steps, the control type, the name in quotes, then what the
// element tells of itself: readonly, value="…", description="…", focused. Event lines:
//   event NAME TYPE "ELEMENT NAME"
//   property NAME TYPE "ELEMENT NAME" = VALUE
//   notification KIND PROCESSING "TEXT" on TYPE "ELEMENT NAME"
#include <windows.h>
#include <oleauto.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// What MinGW's headers lack of UI Automation, or declare in a way C++ cannot read (a parameter
// named "new" in uiautomationcoreapi.h): the value pattern, the root object's number, the
// notification of Windows 10 version 1709, and the identifiers that the log names.
// clang-format off
MIDL_INTERFACE("c7935180-6fb3-4201-b174-7df73adbf64a")
IValueProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) = 0;
};
__CRT_UUID_DECL(IValueProvider, 0xc7935180, 0x6fb3, 0x4201, 0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a)
// clang-format on

namespace {

constexpr LONG rootObject = -25; // UiaRootObjectId

enum NotificationKind {
    NotificationKind_ItemAdded,
    NotificationKind_ItemRemoved,
    NotificationKind_ActionCompleted,
    NotificationKind_ActionAborted,
    NotificationKind_Other
};
enum NotificationProcessing {
    NotificationProcessing_ImportantAll,
    NotificationProcessing_ImportantMostRecent,
    NotificationProcessing_All,
    NotificationProcessing_MostRecent,
    NotificationProcessing_CurrentThenMostRecent
};

struct Named {
    int id;
    const char* name;
};

constexpr Named controlTypes[] = {
    {50000, "Button"},   {50002, "CheckBox"},    {50003, "ComboBox"}, {50004, "Edit"},
    {50011, "MenuItem"}, {50013, "RadioButton"}, {50020, "Text"},     {50025, "Custom"},
    {50026, "Group"},    {50032, "Window"},      {50033, "Pane"},     {50038, "Separator"},
};
constexpr Named events[] = {
    {20003, "MenuOpened"},
    {20005, "AutomationFocusChanged"},
    {20007, "MenuClosed"},
    {20009, "Invoked"},
    {20010, "ElementAddedToSelection"},
    {20011, "ElementRemovedFromSelection"},
    {20012, "ElementSelected"},
    {20014, "TextSelectionChanged"},
    {20015, "TextChanged"},
    {20016, "WindowOpened"},
    {20017, "WindowClosed"},
};
constexpr Named properties[] = {
    {30005, "Name"},
    {30008, "HasKeyboardFocus"},
    {30010, "IsEnabled"},
    {30013, "HelpText"},
    {30045, "ValueValue"},
    {30046, "ValueIsReadOnly"},
    {30079, "SelectionItemIsSelected"},
    {30086, "ToggleToggleState"},
};
constexpr Named notificationKinds[] = {
    {NotificationKind_ItemAdded, "ItemAdded"},
    {NotificationKind_ItemRemoved, "ItemRemoved"},
    {NotificationKind_ActionCompleted, "ActionCompleted"},
    {NotificationKind_ActionAborted, "ActionAborted"},
    {NotificationKind_Other, "Other"},
};
constexpr Named notificationProcessings[] = {
    {NotificationProcessing_ImportantAll, "ImportantAll"},
    {NotificationProcessing_ImportantMostRecent, "ImportantMostRecent"},
    {NotificationProcessing_All, "All"},
    {NotificationProcessing_MostRecent, "MostRecent"},
    {NotificationProcessing_CurrentThenMostRecent, "CurrentThenMostRecent"},
};

template <std::size_t count>
std::string nameOf(const Named (&table)[count], int id)
{
    for (const Named& entry : table) {
        if (entry.id == id)
            return entry.name;
    }
    return std::to_string(id);
}

std::string utf8(const wchar_t* text, int length = -1)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    if (length < 0 && !bytes.empty())
        bytes.pop_back(); // the terminating zero
    return bytes;
}

std::string text(BSTR value)
{
    return value ? utf8(value, int(SysStringLen(value))) : std::string();
}

void log(const std::string& line)
{
    static FILE* file = [] {
        const wchar_t* path = _wgetenv(L"UIA_STAND_IN_LOG");
        return path ? _wfopen(path, L"ab") : nullptr;
    }();
    if (!file)
        return;
    std::fputs((line + '\n').c_str(), file);
    std::fflush(file);
}

// A property as the log shows it: text in quotes, numbers and truth values as they are.
std::string shown(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BSTR:
        return '"' + text(value.bstrVal) + '"';
    case VT_BOOL:
        return value.boolVal ? "true" : "false";
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_EMPTY:
        return "(empty)";
    default:
        return "(type " + std::to_string(value.vt) + ")";
    }
}

VARIANT property(IRawElementProviderSimple* element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(id, &value)))
        VariantInit(&value);
    return value;
}

std::string textProperty(IRawElementProviderSimple* element, PROPERTYID id)
{
    VARIANT value = property(element, id);
    const std::string result = value.vt == VT_BSTR ? text(value.bstrVal) : std::string();
    VariantClear(&value);
    return result;
}

bool trueProperty(IRawElementProviderSimple* element, PROPERTYID id)
{
    VARIANT value = property(element, id);
    const bool result = value.vt == VT_BOOL && value.boolVal;
    VariantClear(&value);
    return result;
}

// TYPE "NAME"; an element without a control type of its own, such as a window's host, is "Host".
std::string describe(IRawElementProviderSimple* element)
{
    VARIANT type = property(element, UIA_ControlTypePropertyId);
    const std::string typeName = type.vt == VT_I4 ? nameOf(controlTypes, type.lVal) : "Host";
    VariantClear(&type);
    return typeName + " \"" + textProperty(element, UIA_NamePropertyId) + '"';
}

// readonly and value="…" where the element has the value pattern.
std::string valueOf(IRawElementProviderSimple* element)
{
    IUnknown* pattern = nullptr;
    if (FAILED(element->GetPatternProvider(UIA_ValuePatternId, &pattern)) || !pattern)
        return {};
    std::string result;
    IValueProvider* value = nullptr;
    if (SUCCEEDED(
            pattern->QueryInterface(__uuidof(IValueProvider), reinterpret_cast<void**>(&value)))) {
        BOOL readOnly = FALSE;
        BSTR current = nullptr;
        if (SUCCEEDED(value->get_IsReadOnly(&readOnly)) && readOnly)
            result += " readonly";
        if (SUCCEEDED(value->get_Value(&current)))
            result += " value=\"" + text(current) + '"';
        SysFreeString(current);
        value->Release();
    }
    pattern->Release();
    return result;
}

void writeElement(IRawElementProviderSimple* element, int depth)
{
    std::string line(2 * depth, ' ');
    line += describe(element) + valueOf(element);
    const std::string description = textProperty(element, UIA_FullDescriptionPropertyId);
    if (!description.empty())
        line += " description=\"" + description + '"';
    if (trueProperty(element, UIA_HasKeyboardFocusPropertyId))
        line += " focused";
    log(line);
}

IRawElementProviderSimple* simple(IRawElementProviderFragment* fragment)
{
    IRawElementProviderSimple* element = nullptr;
    fragment->QueryInterface(__uuidof(IRawElementProviderSimple),
                             reinterpret_cast<void**>(&element));
    return element;
}

// Deep enough for any window of widgets; it only guards against a tree that loops.
constexpr int deepest = 20;

void writeTree(IRawElementProviderFragment* fragment, int depth)
{
    if (IRawElementProviderSimple* element = simple(fragment)) {
        writeElement(element, depth);
        element->Release();
    }
    if (depth == deepest)
        return;
    IRawElementProviderFragment* child = nullptr;
    fragment->Navigate(NavigateDirection_FirstChild, &child);
    while (child) {
        writeTree(child, depth + 1);
        IRawElementProviderFragment* next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
}

// What UiaHostProviderFromHwnd gives: an element for the window itself, named by its title.
class HostProvider final : public IRawElementProviderSimple {
public:
    explicit HostProvider(HWND window) : window_(window) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (id == __uuidof(IUnknown) || id == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override
    {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID id, VARIANT* value) override
    {
        VariantInit(value);
        if (id == UIA_NamePropertyId) {
            wchar_t title[256] = {};
            GetWindowTextW(window_, title, 256);
            value->vt = VT_BSTR;
            value->bstrVal = SysAllocString(title);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override
    {
        *host = nullptr;
        return S_OK;
    }

private:
    HWND window_;
    LONG references_ = 1;
};

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM request, IRawElementProviderSimple* provider)
{
    if (static_cast<LONG>(request) != rootObject || !provider)
        return 0;
    IRawElementProviderFragment* root = nullptr;
    if (FAILED(provider->QueryInterface(__uuidof(IRawElementProviderFragment),
                                        reinterpret_cast<void**>(&root)))) {
        log("tree begin");
        writeElement(provider, 0);
        log("tree end");
        return 0;
    }
    log("tree begin");
    writeTree(root, 0);
    log("tree end");
    root->Release();
    return 0;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** provider)
{
    if (!provider || !IsWindow(window))
        return E_INVALIDARG;
    *provider = new HostProvider(window);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple* provider, EVENTID id)
{
    if (provider)
        log("event " + nameOf(events, id) + ' ' + describe(provider));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* provider, PROPERTYID id,
                                           VARIANT, VARIANT now)
{
    if (provider)
        log("property " + nameOf(properties, id) + ' ' + describe(provider) + " = " + shown(now));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, NotificationKind kind,
                              NotificationProcessing processing, BSTR displayed, BSTR)
{
    if (!provider)
        return E_INVALIDARG;
    log("notification " + nameOf(notificationKinds, kind) + ' '
        + nameOf(notificationProcessings, processing) + " \"" + text(displayed) + "\" on "
        + describe(provider));
    return S_OK;
}

} // extern "C"
