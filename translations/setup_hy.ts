<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hy" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Հնարավոր չէ բացել %1 ֆայլը</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Տեքստը գերազանցում է տեքստային դաշտի տարողությունը</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Իսկապե՞ս ցանկանում եք դուրս գալ։</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>Այո (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ոչ (&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Հաստատում</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Հետարկել (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Կրկնել (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Կտրել (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Պատճենել (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Տեղադրել (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ջնջել</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Ընտրել բոլորը</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Տեղադրում։</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Տեղադրման մատյան</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ելք (&amp;X)</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Տեղադրման ծրագիրը հաջողությամբ ավարտեց տեղադրումը։ Տեղադրված ծրագրերն օգտագործելու համար անհրաժեշտ է վերագործարկել համակարգիչը։</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Տեղադրման սցենար՝ </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Ֆայլերի պատճենում...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Ռեեստրի թարմացում...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>«Սկսել» ընտրացանկի թարմացում...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Տեղեկություններ</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>Հաջորդ (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ելք (&amp;X)</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>Հաջորդ (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ելք (&amp;X)</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Տեղադրել կառավարման ծրագիր</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Տեղադրել կայանի ծրագիր</translation>
    </message>
</context>
</TS>
