package com.brisklow.ovplugins;

/** One button of a reminder. */
public class NotificationAction {
    private String identifier;
    private String title;
    private String icon;
    private boolean foreground = true;
    private String handlerObject;
    private String handlerMethod;

    public NotificationAction() {}

    public void setIdentifier(String value) { identifier = value; }
    public void setTitle(String value) { title = value; }
    public void setIcon(String value) { icon = value; }
    public void setForeground(boolean value) { foreground = value; }
    public void setHandlerObject(String value) { handlerObject = value; }
    public void setHandlerMethod(String value) { handlerMethod = value; }

    public String getIdentifier() { return identifier; }
    public String getTitle() { return title; }
    public String getIcon() { return icon; }
    public boolean isForeground() { return foreground; }
    public String getHandlerObject() { return handlerObject; }
    public String getHandlerMethod() { return handlerMethod; }
}
