<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>फ़ाइल %1 नहीं खोली जा सकती</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>टेक्स्ट, टेक्स्ट बॉक्स की क्षमता से अधिक है</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं (&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी का चयन करें</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>स्थापना।</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>स्थापना लॉग</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>निकास (&amp;X)</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>सेटअप ने स्थापना सफलतापूर्वक पूरी कर ली है। स्थापित सॉफ़्टवेयर का उपयोग करने के लिए आपको अपना कंप्यूटर पुनः प्रारंभ करना होगा।</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>स्थापना स्क्रिप्ट: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>फ़ाइलें कॉपी की जा रही हैं...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>रजिस्ट्री अपडेट की जा रही है...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>प्रारंभ मेनू अपडेट किया जा रहा है...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>जारी रखें (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>निकास (&amp;X)</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>जारी रखें (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>निकास (&amp;X)</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>प्रशासन सॉफ़्टवेयर स्थापित करें</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>स्टेशन सॉफ़्टवेयर स्थापित करें</translation>
    </message>
</context>
</TS>
