package android.content.pm;

import android.content.Intent;

public class LabeledIntent extends Intent {
    private final String sourcePackage;
    private final int labelRes;
    private final CharSequence nonLocalizedLabel;
    private final int icon;

    public LabeledIntent(Intent origIntent, String sourcePackage, int labelRes, int icon) {
        super(origIntent);
        this.sourcePackage = sourcePackage;
        this.labelRes = labelRes;
        this.nonLocalizedLabel = null;
        this.icon = icon;
    }
    public LabeledIntent(Intent origIntent, String sourcePackage, CharSequence nonLocalizedLabel, int icon) {
        super(origIntent);
        this.sourcePackage = sourcePackage;
        this.labelRes = 0;
        this.nonLocalizedLabel = nonLocalizedLabel;
        this.icon = icon;
    }
    public LabeledIntent(String sourcePackage, CharSequence nonLocalizedLabel, int icon) {
        this.sourcePackage = sourcePackage;
        this.labelRes = 0;
        this.nonLocalizedLabel = nonLocalizedLabel;
        this.icon = icon;
    }
    public LabeledIntent(String sourcePackage, int labelRes, int icon) {
        this.sourcePackage = sourcePackage;
        this.labelRes = labelRes;
        this.nonLocalizedLabel = null;
        this.icon = icon;
    }

    public String getSourcePackage() { return sourcePackage; }
    public int getLabelResource() { return labelRes; }
    public CharSequence getNonLocalizedLabel() { return nonLocalizedLabel; }
    public int getIconResource() { return icon; }
    public CharSequence loadLabel(PackageManager pm) {
        return nonLocalizedLabel != null ? nonLocalizedLabel : "#" + labelRes;
    }
    /** There are no drawables here: the icon is named by its resource number. */
    public String loadIcon(PackageManager pm) { return "#" + icon; }
}
