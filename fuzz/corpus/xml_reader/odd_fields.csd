<?xml version="1.0"?>
<CSD_data>
<sample_data>
<short>NaN</short>
<inter> 2,5 </inter>
<long>3</long>
<fabric>L</fabric>
<quality>12</quality>
<orientation>P</orientation>
<roundness>-3</roundness>
<vpa_correction>correct</vpa_correction>
<phase_vol>NaN</phase_vol>
<vesicle_correction>1e308</vesicle_correction>
<correction_method>full_kernel</correction_method>
</sample_data>
<scale>
<scale_type>custom</scale_type>
<bin_list> "10", 5,"2.5" ,"a&amp;b</bin_list>
</scale>
<size1>
<area>1.000.5</area>
<data_type><col1>Ell_Minor</col1></data_type>
<outline>
<col2>4</col2>
</outline>
<outline>
<col1><![CDATA[2.5]]></col1>
<col2>1.5 </col2>
<orient>400</orient>
<X>1</X>
<Y>2</Y>
<note>x&lt;y</note>
</outline>
</size1>
<size2>
<area>50</area>
<outline><col1>-1</col1></outline>
</size2>
<notes>
<li>one</li>
<li></li>
</notes>
</CSD_data>
