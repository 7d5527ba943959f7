#pragma once

#include <string>

namespace VeskNet
{

/// What the web-view bridge hands to the listener of one web view, one operation per event kind. Each gets the
/// event's result record as JSON text or just its data, as the bridge's table says. All do nothing by default.
class WebViewListener
{
public:
    virtual ~WebViewListener() = default;

    virtual void OnPageFinished(const std::string& /*recordJson*/) {}
    virtual void OnPageStarted(const std::string& /*url*/) {}
    virtual void OnPageErrorReceivedRecord(const std::string& /*recordJson*/) {}
    virtual void OnMessageReceivedLegacy(const std::string& /*recordJson*/) {}
    virtual void OnWebViewDone(const std::string& /*data*/) {}
    virtual void OnWebViewKeyDown(const std::string& /*data*/) {}
    virtual void OnAddJsFinished(const std::string& /*recordJson*/) {}
    virtual void OnEvalJsFinished(const std::string& /*recordJson*/) {}
    virtual void OnAnimateToFinished(const std::string& /*data*/) {}
    virtual void OnShowTransitionFinished(const std::string& /*data*/) {}
    virtual void OnHideTransitionFinished(const std::string& /*data*/) {}
    virtual void OnMessageReceivedAddress(const std::string& /*address*/) {}
};

} // namespace VeskNet
